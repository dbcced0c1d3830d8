#ifndef ARBRIX_LISTS_ARBRIX_ASCENDANCE_WINDOW_H_
#define ARBRIX_LISTS_ARBRIX_ASCENDANCE_WINDOW_H_

#include <QObject>
#include <memory>
#include <string>

#include "app/form_window.h"
#include "app/outils_window.h"
#include "app/tache.h"
#include "lists/ascendance_documents.h"
#include "storage/sql.h"

class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace arbrix {

class Desktop;

// The ancestry lists window (form arbrix_ascendance.ui): the kind of list,
// the reference person and the ancestor chosen through the person search
// dialog, what each person shows; `creer` writes one PDF document per line of
// ascent and the notice into the PDF folder, on a background task while the
// window shows its progress, then opens them in the viewer. It reads the
// configuration and opens its own connection; without a connection it says
// so and closes. The window and this object are deleted when it closes; a
// creation in progress is stopped first.
class ArbrixAscendance : public QObject {
  Q_OBJECT

 public:
  // Opens the window over the main window (the menu entry's tool); nullptr
  // when the store cannot be reached (the message has been shown).
  static ArbrixAscendance* ouvrir(const ContexteOutil& contexte);

  // Builds the window, a child of `parent`, not shown yet. `dossier_pdf`: the
  // PDF folder as configured.
  ArbrixAscendance(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
                   Desktop& desktop);
  ~ArbrixAscendance() override;

  QDialog* fenetre() const;
  Form& form() { return form_; }
  bool connecte() const { return connexion_ != nullptr; }
  const ChoixAscendance& choix() const { return choix_; }
  bool creation_en_cours() const { return tache_.en_cours(); }
  // Waits for the creation in progress to end and shows its outcome (tests).
  void attendre_creation();

 public slots:
  void rb_click();
  void rech_pref();
  void rech_anc();
  void creer();
  void stop();

 signals:
  // A creation has ended and its outcome is shown.
  void creation_terminee();

 private slots:
  void progresser(int fait, int total);
  void fin_creation();

 private:
  // The person chosen in the search dialog, or 0 when it was cancelled; the
  // label shows "surname, given names".
  Id choisir_personne(QLabel* etiquette);
  void lire_choix();
  void verrouiller(bool en_cours);

  Desktop& desktop_;
  Form form_;
  QLabel *lbl_peref_, *lbl_anc_, *lbl_etat_;
  QLineEdit* ent_plus_;
  QProgressBar* barre_;
  QWidget* frame_anc_;
  ParamsConnexion prm_;
  DossierPdf sortie_;
  std::unique_ptr<Sql> connexion_;
  Id id_db_ = 0;
  ChoixAscendance choix_;
  // Written by the creation's thread, read once the Tache has been joined.
  CreationAscendance creation_;
  // A creation was started and its outcome is not shown yet.
  bool a_conclure_ = false;
  Tache tache_;
};

}  // namespace arbrix

#endif  // ARBRIX_LISTS_ARBRIX_ASCENDANCE_WINDOW_H_
