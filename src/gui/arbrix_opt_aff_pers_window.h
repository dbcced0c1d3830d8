#ifndef ARBRIX_GUI_ARBRIX_OPT_AFF_PERS_WINDOW_H_
#define ARBRIX_GUI_ARBRIX_OPT_AFF_PERS_WINDOW_H_

#include <QObject>
#include <memory>
#include <string>

#include "gui/form_window.h"
#include "gui/outils_window.h"
#include "display/mise_en_forme_personne.h"
#include "storage/sql.h"

class QDialog;
class QLabel;

namespace arbrix {

class Desktop;

// The display options window (form arbrix_opt_aff_pers.ui): how the lists
// name persons. Its buttons show the stored display option string; a preview
// line gives the summary of the active dataset's first person (of an example
// person when there is none) under the choices as they stand; `sauver`
// stores the string they make and closes, `stop` closes. It opens its own
// connection; when it cannot, its title says so and nothing can be saved.
// The window and this object are deleted when it closes.
class ArbrixOptAffPers : public QObject {
  Q_OBJECT

 public:
  // Opens the window over the main window (the menu entry's tool).
  static ArbrixOptAffPers* ouvrir(const ContexteOutil& contexte);

  // Builds the window, a child window of `parent`, not shown yet.
  ArbrixOptAffPers(QWidget* parent, const ParamsConnexion& prm, Desktop& desktop);

  QDialog* fenetre() const;
  Form& form() { return form_; }
  // The option string the buttons make now.
  std::string options_choisies() const;
  // The preview line's text.
  QString apercu() const;

 public slots:
  void sauver();
  void stop();

 private slots:
  void choix_change();

 private:
  void montrer_options(const std::string& options);
  void lire_exemple();

  Desktop& desktop_;
  Form form_;
  QLabel* lbl_titre_;
  QLabel* lbl_apercu_;
  std::unique_ptr<Sql> connexion_;
  // The person of the preview line: the dataset's first, or the example.
  PersonneExemple exemple_;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_ARBRIX_OPT_AFF_PERS_WINDOW_H_
