#ifndef ARBRIX_LISTS_ARBRIX_ENF_NAT_WINDOW_H_
#define ARBRIX_LISTS_ARBRIX_ENF_NAT_WINDOW_H_

#include <QObject>
#include <memory>
#include <string>

#include "app/form_window.h"
#include "app/outils_window.h"
#include "app/tache.h"
#include "lists/liste_enfants_naturels.h"
#include "storage/sql.h"

class QCheckBox;
class QDialog;
class QLabel;
class QProgressBar;

namespace arbrix {

class Desktop;

// The window of the list of possible natural children (form
// arbrix_enf_nat.ui): the two fixed criteria shown ticked, up to two
// suspected fathers typed by the user; `creer_liste` writes
// Enfants_naturels.pdf into the PDF folder on a background task while the
// window shows its progress, then opens it in the viewer. The window stays
// open for other criteria. It reads the configuration and opens its own
// connection; the dataset is the one active when it opened. The window and
// this object are deleted when it closes; a creation in progress is stopped
// first.
class ArbrixEnfantNat : public QObject {
  Q_OBJECT

 public:
  // Opens the window over the main window (the menu entry's tool); nullptr
  // when the store cannot be reached (the message has been shown).
  static ArbrixEnfantNat* ouvrir(const ContexteOutil& contexte);

  // Builds the window, a child of `parent`, not shown yet. `dossier_pdf`: the
  // PDF folder as configured.
  ArbrixEnfantNat(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
                  Desktop& desktop);
  ~ArbrixEnfantNat() override;

  QDialog* fenetre() const;
  Form& form() { return form_; }
  bool connecte() const { return connexion_ != nullptr; }
  bool creation_en_cours() const { return tache_.en_cours(); }
  // Waits for the creation in progress to end and shows its outcome (tests).
  void attendre_creation();

 public slots:
  void creer_liste();
  void cb_sp();
  void cb_mp();
  void stop();

 signals:
  // A creation has ended and its outcome is shown.
  void creation_terminee();

 private slots:
  void progresser(int fait, int total);
  void fin_creation();

 private:
  CriteresPere criteres_saisis() const;
  void verrouiller(bool en_cours);

  Desktop& desktop_;
  Form form_;
  QCheckBox *cb_sans_pere_, *cb_mm_pat_;
  QLabel* lbl_etat_;
  QProgressBar* barre_;
  DossierPdf sortie_;
  std::unique_ptr<Sql> connexion_;
  Id id_db_ = 0;
  // Written by the creation's thread, read once the Tache has been joined.
  CreationEnfantsNaturels creation_;
  // A creation was started and its outcome is not shown yet.
  bool a_conclure_ = false;
  Tache tache_;
};

}  // namespace arbrix

#endif  // ARBRIX_LISTS_ARBRIX_ENF_NAT_WINDOW_H_
