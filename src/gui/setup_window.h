#ifndef ARBRIX_GUI_SETUP_WINDOW_H_
#define ARBRIX_GUI_SETUP_WINDOW_H_

#include <QObject>
#include <string>

#include "gui/form_window.h"

class QDialog;
class QLineEdit;
class QRadioButton;

namespace arbrix {

class Desktop;

// The first-start wizard (form setup.ui, a dialog): five screens
// (introduction, store choice, SQLite folder, MySQL parameters, PDF folder),
// then the configuration file written at chemin_config().
class Setup : public QObject {
  Q_OBJECT

 public:
  // Builds the wizard and shows its first screen. When the configuration
  // folder cannot be created, says so through `desktop` and stays unusable
  // (init_ok() false, run() returns at once).
  explicit Setup(Desktop& desktop);
  ~Setup() override;

  // Shows the wizard as a modal dialog and returns once `terminer` has
  // succeeded, `stop` was used or the window was closed. Does nothing when
  // init_ok() is false.
  void run();

  QDialog* fenetre() const;

  bool init_ok() const { return init_ok_; }
  const std::string& type_db() const { return type_db_; }
  const std::string& ini_file() const { return ini_file_; }
  Form& form() { return form_; }
  // 1 to 5: the screen shown.
  int ecran() const { return ecran_; }

 public slots:
  void suit_1();
  void suit_2();
  void suit_3();
  void suit_4();
  void prec_3();
  void prec_4();
  void prec_5();
  void terminer();
  void stop();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void montrer(int ecran);
  void finir();
  std::string texte(const char* nom_entree) const;

  Desktop& desktop_;
  Form form_;
  bool init_ok_ = false;
  std::string type_db_;
  int retour_ = 0;
  int ecran_ = 1;
  std::string ini_file_;
  std::string sqlite_path_;
  std::string pdf_path_;
  bool fini_ = false;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_SETUP_WINDOW_H_
