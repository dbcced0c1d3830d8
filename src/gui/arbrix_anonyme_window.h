#ifndef ARBRIX_GUI_ARBRIX_ANONYME_WINDOW_H_
#define ARBRIX_GUI_ARBRIX_ANONYME_WINDOW_H_

#include <ctime>
#include <string>

#include "lists/export_anonyme.h"
#include "gui/liste_window.h"

namespace arbrix {

// The window of the anonymised export (form arbrix_anonyme.ui): the export
// folder (that of the last GEDCOM import, or the home folder) shown in
// `lbl_rep`, which `choisir_dossier` (button `btn_dossier`) changes, and
// the file name typed in `nt_fichier`. `creer` checks the name, refuses the
// GEDCOM file of any dataset's import, asks before an existing file is
// replaced, writes the file in the background (the persons presumed living
// kept private while `cb_vivants` is ticked, under the years of
// `sp_annees`), says how many lines it holds and how many persons it
// protected, and closes the window.
class ArbrixAnonyme : public FenetreListe {
  Q_OBJECT

 public:
  // Opens the window over the main window; nullptr when the store cannot be
  // reached (the window has said so).
  static ArbrixAnonyme* ouvrir(const ContexteOutil& contexte);

  // Builds the window, a child of `parent`, not shown yet. Without a
  // connection it says so and its create button is disabled.
  ArbrixAnonyme(QWidget* parent, const ParamsConnexion& prm, Desktop& desktop);

 public slots:
  void creer();
  // Lets the user choose the export folder; a cancelled choice changes
  // nothing.
  void choisir_dossier();

 private:
  // True when the export may write `fichier`: no dataset was imported from
  // it, and an existing file only once the user agreed to replace it.
  // Otherwise says why (a refusal) or nothing (the user said no).
  bool cible_acceptee(const FichierExport& fichier);
  // What the box "Protéger les personnes vivantes" and its years ask, as of `jour`.
  ProtectionVivants protection_choisie(const std::tm& jour);
  void conclure(const FichierExport& fichier, const ProtectionVivants& vivants, const Resultat<BilanExport>& fin);
  void montrer_dossier(const std::string& dossier);
  void verrouiller_saisie(bool en_cours) override;

  std::string dossier_export_;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_ARBRIX_ANONYME_WINDOW_H_
