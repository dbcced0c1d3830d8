#ifndef ARBRIX_GUI_ARBRIX_CTRLD_WINDOW_H_
#define ARBRIX_GUI_ARBRIX_CTRLD_WINDOW_H_

#include <string>

#include "lists/controle_dates.h"
#include "gui/liste_window.h"

namespace arbrix {

// The date-check window (form arbrix_ctrld.ui): the kinds of dates to check,
// two death texts to leave out, to whom union dates go; `liste` writes
// Dates_à_vérifier.pdf into the PDF folder in the background, then opens it
// in the viewer. The create button is enabled while at least one kind is
// ticked.
class ArbrixCtrld : public FenetreListe {
  Q_OBJECT

 public:
  static ArbrixCtrld* ouvrir(const ContexteOutil& contexte) { return ouvrir_fenetre_liste<ArbrixCtrld>(contexte); }

  // Builds the window, a child of `parent`, not shown yet. Without a
  // connection it shows "Ooops..." and connecte() is false. `dossier_pdf`:
  // the PDF folder as configured.
  ArbrixCtrld(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf, Desktop& desktop);

  // What the form asks for now.
  ChoixControle choix() const;

 public slots:
  void click_nai();
  void click_dec();
  void click_mar();
  void click_sep();
  void liste();

 private:
  // The create button follows the four check boxes.
  void suivre_coches();
  void conclure(const CreationControle& fin);
  void verrouiller_saisie(bool en_cours) override;
  void progresser(int fait, int total) override;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_ARBRIX_CTRLD_WINDOW_H_
