#ifndef ARBRIX_GUI_ARBRIX_ENF_NAT_WINDOW_H_
#define ARBRIX_GUI_ARBRIX_ENF_NAT_WINDOW_H_

#include <string>

#include "lists/liste_enfants_naturels.h"
#include "gui/liste_window.h"

class QCheckBox;

namespace arbrix {

// The window of the list of possible natural children (form
// arbrix_enf_nat.ui): the two fixed criteria shown ticked, up to two
// suspected fathers typed by the user; `creer_liste` writes
// Enfants_naturels.pdf into the PDF folder in the background, then opens it
// in the viewer. The window stays open for other criteria.
class ArbrixEnfantNat : public FenetreListe {
  Q_OBJECT

 public:
  static ArbrixEnfantNat* ouvrir(const ContexteOutil& contexte) {
    return ouvrir_fenetre_liste<ArbrixEnfantNat>(contexte);
  }

  // Builds the window, a child of `parent`, not shown yet. Without a
  // connection it says so and its create button is disabled. `dossier_pdf`:
  // the PDF folder as configured.
  ArbrixEnfantNat(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
                  Desktop& desktop);

 public slots:
  void creer_liste();
  void cb_sp();
  void cb_mp();

 private:
  CriteresPere criteres_saisis() const;
  void conclure(const CreationEnfantsNaturels& fin);
  void verrouiller_saisie(bool en_cours) override;
  void progresser(int fait, int total) override;

  QCheckBox *cb_sans_pere_, *cb_mm_pat_;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_ARBRIX_ENF_NAT_WINDOW_H_
