#ifndef ARBRIX_GUI_LETTRES_SOULIGNEES_H_
#define ARBRIX_GUI_LETTRES_SOULIGNEES_H_

#include <QKeySequence>
#include <QList>
#include <QStringList>

class QWidget;

namespace arbrix {

// The keys (Alt+letter) that the texts of the buttons of `fenetre` underline.
QList<QKeySequence> lettres_soulignees(const QWidget* fenetre);

// `libelles` with an underlined letter each ("&"), no two the same and none
// of `prises`, for texts built at run time. Only unaccented letters are
// underlined; a letter that begins a word is preferred, a word of three
// letters or more first. When the letters cannot go round, as many texts as
// possible get one and the others none. A "&" already in a text is shown as
// it stands.
QStringList souligner_lettres(const QStringList& libelles, const QList<QKeySequence>& prises);

}  // namespace arbrix

#endif  // ARBRIX_GUI_LETTRES_SOULIGNEES_H_
