#ifndef ARBRIX_GUI_ARBRIX_COHERENCE_WINDOW_H_
#define ARBRIX_GUI_ARBRIX_COHERENCE_WINDOW_H_

#include <array>
#include <string>

#include "gui/liste_window.h"
#include "lists/liste_coherence.h"

class QCheckBox;
class QSpinBox;

namespace arbrix {

// The window of the coherence check (form arbrix_coherence.ui): one row per
// rule of regles_coherence(), in its order, built from the table — a box to
// tick with the rule's label (all ticked at first), a spin box for its
// threshold when it has one (its bounds, its default, "plus de"/"moins de",
// " ans"/" jours"; usable only while its box is ticked) and its code, small.
// The widgets of a rule are named after its code: "cb_MERE_JEUNE",
// "sb_MERE_JEUNE". The box "Toutes les règles" shows whether all, some or
// none are ticked, and ticks them all, or unticks them all when all are.
// `creer` checks the choice (kMsgAucuneRegleCochee when no box is ticked:
// nothing starts), then writes Coherence.pdf into the PDF folder in the
// background and opens it; the window stays open for another check.
class ArbrixCoherence : public FenetreListe {
  Q_OBJECT

 public:
  static ArbrixCoherence* ouvrir(const ContexteOutil& contexte) {
    return ouvrir_fenetre_liste<ArbrixCoherence>(contexte);
  }

  // Builds the window, a child of `parent`, not shown yet. Without a
  // connection it says so and connecte() is false. `dossier_pdf`: the PDF
  // folder as configured.
  ArbrixCoherence(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
                  Desktop& desktop);

  // What the form asks for now: the rules ticked, the thresholds shown (a
  // rule without a threshold keeps its default).
  ChoixCoherence choix() const;

 public slots:
  void creer();
  void toutes();

 private:
  // A rule's widgets; `seuil` is null for a rule without a threshold.
  struct LigneRegle {
    QCheckBox* coche = nullptr;
    QSpinBox* seuil = nullptr;
  };

  void construire_regles();
  // The box "Toutes les règles" follows the rules' boxes.
  void suivre_regles();
  void ordonner_tabulation();
  void conclure(const Resultat<CoherenceCreee>& fin);
  void verrouiller_saisie(bool en_cours) override;
  void progresser(int fait, int total) override;

  std::array<LigneRegle, kNombreRegles> lignes_{};
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_ARBRIX_COHERENCE_WINDOW_H_
