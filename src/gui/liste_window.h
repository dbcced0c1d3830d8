#ifndef ARBRIX_GUI_LISTE_WINDOW_H_
#define ARBRIX_GUI_LISTE_WINDOW_H_

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "app/config.h"
#include "app/desktop.h"
#include "gui/form_window.h"
#include "gui/outils_window.h"
#include "app/tache.h"
#include "lists/document_cree.h"
#include "lists/dossier_pdf.h"
#include "lists/progression.h"
#include "storage/sql.h"

class QDialog;
class QLabel;
class QProgressBar;

namespace arbrix {

// What the windows of the lists share: the form (with a status label
// `lbl_etat` and a progress bar `progression`), a connection of their own
// opened with the window and the dataset active at that moment, the PDF
// folder and the logo, and a creation that runs on the window's own Tache
// while the window stays responsive, its controls locked. The window and
// this object are deleted when it closes; a creation in progress is stopped
// and joined first.
class FenetreListe : public QObject {
  Q_OBJECT

 public:
  ~FenetreListe() override;

  QDialog* fenetre() const;
  Form& form() { return form_; }
  bool connecte() const { return connexion_ != nullptr; }
  bool creation_en_cours() const { return tache_.en_cours(); }
  // Waits for the creation in progress to end and shows its outcome (tests).
  void attendre_creation();

 public slots:
  // Stops a creation in progress and closes the window.
  void stop();

 signals:
  // A creation has ended and its outcome is shown.
  void creation_terminee();

 protected:
  // The message shown when the store cannot be opened; the store's own
  // reason follows `texte` when `avec_raison`.
  struct SansConnexion {
    const char* titre;
    std::string texte;
    bool avec_raison = true;
  };
  // The creation's work, on the Tache's thread: it may read the store
  // (connexion_, id_db_, sortie_), nothing else of the window, and gives
  // what shows its outcome, run on the GUI thread once it has ended.
  using Travail = std::function<std::function<void()>(std::stop_token, const ProgressionListe&)>;

  // Loads form `nom_form` as a child of `parent` (not shown) and opens the
  // connection. The derived window's constructor connects the form's
  // commands (form_.connecter(this)): its slots exist only once it is built.
  FenetreListe(const QString& nom_form, QWidget* parent, const ParamsConnexion& prm,
               const std::string& dossier_pdf, Desktop& desktop, const SansConnexion& sans_connexion);

  // Starts `travail` with `etat` in the status label, the controls locked and
  // the progress bar shown; nothing when a creation runs already or there is
  // no connection.
  void lancer(const QString& etat, Travail travail);
  // The status label's text, red when `avertissement`.
  void annoncer(const QString& texte, bool avertissement);
  // Shows how a list written as one document ended: its failure in a message
  // box of the kind its code says (genre_boite), the label saying that no
  // document was made; or `reussite` in the label and the document opened in
  // the viewer. A creation stopped before its end clears the label.
  void conclure_document(const CreationDocument& fin, const QString& reussite);

  // Locks (or unlocks) the window's controls while a creation runs.
  virtual void verrouiller_saisie(bool en_cours) = 0;
  // Shows the progress a creation reports (GUI thread) on the bar, which
  // turns without an end while `total` is 0. A window that says more in its
  // status label calls this first.
  virtual void progresser(int fait, int total);

  Desktop& desktop_;
  Form form_;
  QLabel* lbl_etat_;
  QProgressBar* barre_;
  DossierPdf sortie_;
  std::unique_ptr<Sql> connexion_;
  Id id_db_ = 0;

 private slots:
  void fin_creation();

 private:
  void verrouiller(bool en_cours);

  // Written by the creation's thread, read once the Tache has been joined.
  std::function<void()> conclusion_;
  // A creation was started and its outcome is not shown yet.
  bool a_conclure_ = false;
  Tache tache_;
};

// Shows `fenetre` over its parent when it has a connection and gives true;
// otherwise (the window has said why) deletes it and gives false.
bool montrer_si_connectee(FenetreListe* fenetre);

// Opens list window `Fenetre` over the main window (the menu entry's tool),
// with the PDF folder of the configuration; nullptr when the store cannot be
// reached.
template <class Fenetre>
Fenetre* ouvrir_fenetre_liste(const ContexteOutil& contexte) {
  auto* fenetre = new Fenetre(contexte.parent, contexte.prm, dossier_pdf_configure(), contexte.desktop);
  return montrer_si_connectee(fenetre) ? fenetre : nullptr;
}

}  // namespace arbrix

#endif  // ARBRIX_GUI_LISTE_WINDOW_H_
