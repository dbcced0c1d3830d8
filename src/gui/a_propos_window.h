#ifndef ARBRIX_GUI_A_PROPOS_WINDOW_H_
#define ARBRIX_GUI_A_PROPOS_WINDOW_H_

#include <QDialog>
#include <QPixmap>
#include <QString>

class QLabel;

namespace arbrix {

class Desktop;

// The About box, a dialog: product name, version number and date, credit
// line and logo, built in code. 400 x 380 pixels, not resizable; "Fermer"
// has the focus and Escape closes it too. Opened without blocking its
// caller; it deletes itself when closed.
class APropos : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kCredit = "L'équipe Arbrix";

  // The text block, line by line; the version and its date are the
  // project's (kVersionProgramme).
  static QString texte();

  // Opens a new About box, a child window of `parent` (a window of its own
  // when null), and returns at once. Needs a-ico.png and a-logo.png among the programs' data: when
  // one of them is missing or unreadable, says so through `desktop` and
  // returns nullptr.
  static APropos* ouvrir(QWidget* parent, Desktop& desktop);

  // The logo's drawing area (sized to the image) and the text block.
  QLabel* logo() const { return logo_; }
  QLabel* bloc_texte() const { return bloc_texte_; }

 public slots:
  void fermer();

 private:
  APropos(QWidget* parent, const QPixmap& icone, const QPixmap& image_logo);

  QLabel* logo_ = nullptr;
  QLabel* bloc_texte_ = nullptr;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_A_PROPOS_WINDOW_H_
