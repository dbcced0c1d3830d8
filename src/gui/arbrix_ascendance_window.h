#ifndef ARBRIX_GUI_ARBRIX_ASCENDANCE_WINDOW_H_
#define ARBRIX_GUI_ARBRIX_ASCENDANCE_WINDOW_H_

#include <string>

#include "lists/ascendance_documents.h"
#include "lists/liste_sosa.h"
#include "gui/liste_window.h"

class QLabel;
class QLineEdit;

namespace arbrix {

// The ancestry lists window (form arbrix_ascendance.ui): the kind of list,
// the reference person and the ancestor chosen through the person search
// dialog, what each person shows; `creer` writes one PDF document per line of
// ascent and the notice into the PDF folder, on a background task while the
// window shows its progress, then opens the first one and the notice in the
// viewer. The generation count field takes one digit only. The fourth kind,
// the Sosa numbering of the whole ancestry (v_rb "sosa"), writes
// Ascendance_Sosa.pdf down to the generation limit of its own field (up to
// three digits, empty: all generations); what each person shows does not
// apply to it.
class ArbrixAscendance : public FenetreListe {
  Q_OBJECT

 public:
  static ArbrixAscendance* ouvrir(const ContexteOutil& contexte) {
    return ouvrir_fenetre_liste<ArbrixAscendance>(contexte);
  }

  // Builds the window, a child of `parent`, not shown yet. `dossier_pdf`: the
  // PDF folder as configured.
  ArbrixAscendance(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
                   Desktop& desktop);

  const ChoixAscendance& choix() const { return choix_; }

 public slots:
  void rb_click();
  void rech_pref();
  void rech_anc();
  void creer();

 private:
  // Sets `choisi` to the person chosen in the search dialog (person 0
  // included), or to none when it was cancelled; the label shows "surname,
  // given names", or nothing. Nothing when the window was closed meanwhile.
  void choisir_personne(QLabel* etiquette, IdOpt& choisi);
  void lire_choix();
  // The Sosa numbering chosen in the form.
  bool sosa_choisi() const;
  void creer_lignes();
  void creer_sosa();
  void conclure(const CreationAscendance& fin);
  void conclure_sosa(const Resultat<SosaCree>& fin);
  void montrer_boucle(const Statut& boucle);
  void verrouiller_saisie(bool en_cours) override;
  void progresser(int fait, int total) override;

  QLabel *lbl_peref_, *lbl_anc_;
  QLineEdit *ent_plus_, *ent_limite_;
  QWidget* frame_anc_;
  ParamsConnexion prm_;
  ChoixAscendance choix_;
  // The creation in progress (or last run) is a Sosa numbering.
  bool creation_sosa_ = false;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_ARBRIX_ASCENDANCE_WINDOW_H_
