#ifndef ARBRIX_GUI_ARBRIX_ANONYME_WINDOW_H_
#define ARBRIX_GUI_ARBRIX_ANONYME_WINDOW_H_

#include <string>

#include "lists/export_anonyme.h"
#include "gui/liste_window.h"

namespace arbrix {

// The window of the anonymised export (form arbrix_anonyme.ui): the export
// folder (that of the last GEDCOM import, or the home folder) shown in
// `lbl_rep`, the file name typed in `nt_fichier`; `creer` checks the name,
// writes the file in the background, says how many lines it holds, and
// closes the window.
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

 private:
  void conclure(const FichierExport& fichier, const ProtectionVivants& vivants, const Resultat<BilanExport>& fin);
  void verrouiller_saisie(bool en_cours) override;

  std::string dossier_export_;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_ARBRIX_ANONYME_WINDOW_H_
