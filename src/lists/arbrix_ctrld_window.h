#ifndef ARBRIX_LISTS_ARBRIX_CTRLD_WINDOW_H_
#define ARBRIX_LISTS_ARBRIX_CTRLD_WINDOW_H_

#include <QObject>
#include <memory>
#include <string>

#include "app/form_window.h"
#include "app/outils_window.h"
#include "app/tache.h"
#include "lists/controle_dates.h"
#include "storage/sql.h"

class QDialog;
class QLabel;
class QProgressBar;

namespace arbrix {

class Desktop;

inline constexpr const char* kTitreCtrldSansConnexion = "Ooops...";

// The date-check window (form arbrix_ctrld.ui): the kinds of dates to check,
// two death texts to leave out, to whom union dates go; `liste` writes
// Dates_à_vérifier.pdf into the PDF folder on a background task while the
// window shows its progress, then opens it in the viewer. The create button
// is enabled while at least one kind is ticked. It reads the dataset that was
// active when it opened, on its own connection. The window and this object
// are deleted when it closes; a list in progress is stopped first.
class ArbrixCtrld : public QObject {
  Q_OBJECT

 public:
  // Opens the window over the main window (the menu entry's tool); nullptr
  // when the store cannot be reached (the message has been shown).
  static ArbrixCtrld* ouvrir(const ContexteOutil& contexte);

  // Builds the window, a child of `parent`, not shown yet. Without a
  // connection it shows "Ooops..." and connecte() is false. `dossier_pdf`:
  // the PDF folder as configured.
  ArbrixCtrld(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
              Desktop& desktop);
  ~ArbrixCtrld() override;

  QDialog* fenetre() const;
  Form& form() { return form_; }
  bool connecte() const { return connexion_ != nullptr; }
  bool liste_en_cours() const { return tache_.en_cours(); }
  // What the form asks for now.
  ChoixControle choix() const;
  // Waits for the list in progress to end and shows its outcome (tests).
  void attendre_liste();

 public slots:
  void click_nai();
  void click_dec();
  void click_mar();
  void click_sep();
  void liste();
  void stop();

 signals:
  // A list has ended and its outcome is shown.
  void liste_terminee();

 private slots:
  void progresser(int fait, int total);
  void fin_liste();

 private:
  // The create button follows the four check boxes.
  void suivre_coches();
  void verrouiller(bool en_cours);

  Desktop& desktop_;
  Form form_;
  QLabel* lbl_etat_;
  QProgressBar* barre_;
  DossierPdf sortie_;
  std::unique_ptr<Sql> connexion_;
  Id id_db_ = 0;
  // Written by the list's thread, read once the Tache has been joined.
  CreationControle creation_;
  // A list was started and its outcome is not shown yet.
  bool a_conclure_ = false;
  Tache tache_;
};

}  // namespace arbrix

#endif  // ARBRIX_LISTS_ARBRIX_CTRLD_WINDOW_H_
