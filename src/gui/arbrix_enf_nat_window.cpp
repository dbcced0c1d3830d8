#include "gui/arbrix_enf_nat_window.h"

#include <QCheckBox>

#include "app/desktop.h"

namespace arbrix {
namespace {

const char* const kTitreSansBase = "Oooops !";
const char* const kMsgSansBase = "IMPOSSIBLE de poursuivre !\nLa connexion à la base de données pose problème !\n";

}  // namespace

ArbrixEnfantNat::ArbrixEnfantNat(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
                                 Desktop& desktop)
    : FenetreListe("arbrix_enf_nat", parent, prm, dossier_pdf, desktop, {kTitreSansBase, kMsgSansBase}),
      cb_sans_pere_(form_.objet<QCheckBox>("cb_sans_pere")),
      cb_mm_pat_(form_.objet<QCheckBox>("cb_mm_pat")) {
  form_.connecter(this);
  cb_sp();
  cb_mp();
  if (!connecte()) form_.objet<QWidget>("btn_creer")->setEnabled(false);
}

// The two fixed criteria always apply: their boxes only show them.
void ArbrixEnfantNat::cb_sp() { cb_sans_pere_->setChecked(true); }

void ArbrixEnfantNat::cb_mp() { cb_mm_pat_->setChecked(true); }

CriteresPere ArbrixEnfantNat::criteres_saisis() const {
  auto texte = [this](const char* variable) { return form_.variable(variable).toString().toStdString(); };
  return criteres_normalises(texte("pat1"), texte("pre1"), texte("pat2"), texte("pre2"));
}

void ArbrixEnfantNat::creer_liste() {
  const OptionsAffichage options = options_affichage();
  lancer<CreationEnfantsNaturels>(
      QStringLiteral("Recherche des éventuels enfants naturels..."),
      [options, sortie = sortie_, criteres = criteres_saisis()](Sql& connexion, Id id_db, std::stop_token arret,
                                                                const ProgressionListe& progression) {
        return creer_enfants_naturels(connexion, id_db, options, sortie, criteres, LectureDuJeu::ensembliste,
                                      arret, progression);
      },
      [this](const CreationEnfantsNaturels& fin) { conclure(fin); });
}

void ArbrixEnfantNat::conclure(const CreationEnfantsNaturels& fin) {
  conclure_document(fin, QStringLiteral("%1 personne(s) listée(s).").arg(fin->personnes));
}

void ArbrixEnfantNat::progresser(int fait, int total) {
  if (!creation_en_cours()) return;
  if (fait >= total) {
    FenetreListe::progresser(0, 0);
    annoncer(QStringLiteral("Écriture du document..."), false);
    return;
  }
  FenetreListe::progresser(fait, total);
}

void ArbrixEnfantNat::verrouiller_saisie(bool en_cours) {
  for (const char* nom : {"btn_creer", "gb_peres"}) form_.objet<QWidget>(nom)->setEnabled(!en_cours);
}

}  // namespace arbrix
