#include "gui/arbrix_ctrld_window.h"

#include <QAbstractButton>

#include "app/desktop.h"

namespace arbrix {

ArbrixCtrld::ArbrixCtrld(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
                         Desktop& desktop)
    : FenetreListe("arbrix_ctrld", parent, prm, dossier_pdf, desktop,
                   {"Ooops...", kMsgOutilSansConnexion, false}) {
  form_.connecter(this);
  form_.objet<QAbstractButton>("rb_prem")->click();
  form_.objet<QWidget>("bt_liste")->setEnabled(false);
}

void ArbrixCtrld::click_nai() { suivre_coches(); }
void ArbrixCtrld::click_dec() { suivre_coches(); }
void ArbrixCtrld::click_mar() { suivre_coches(); }
void ArbrixCtrld::click_sep() { suivre_coches(); }

void ArbrixCtrld::suivre_coches() {
  form_.objet<QWidget>("bt_liste")->setEnabled(choix().une_date_cochee());
}

ChoixControle ArbrixCtrld::choix() const {
  ChoixControle c;
  c.cocher.naissance = form_.variable("dt_nai").toBool();
  c.cocher.deces = form_.variable("dt_dec").toBool();
  c.cocher.mariage = form_.variable("dt_mar").toBool();
  c.cocher.separation = form_.variable("dt_sep").toBool();
  if (c.cocher.deces) {
    // As typed: a blank is part of the text.
    c.cocher.exclu1 = form_.variable("ex1").toString().toStdString();
    c.cocher.exclu2 = form_.variable("ex2").toString().toStdString();
  }
  c.rattachement = form_.objet<QAbstractButton>("rb_prem")->isChecked() ? Rattachement::premier_conjoint
                                                                        : Rattachement::deux_conjoints;
  return c;
}

void ArbrixCtrld::liste() {
  const ChoixControle demande = choix();
  if (!demande.une_date_cochee()) return;
  lancer<CreationControle>(
      QStringLiteral("Recherche des dates à contrôler..."),
      [sortie = sortie_, demande](Sql& connexion, Id id_db, std::stop_token arret,
                                  const ProgressionListe& progression) {
        return creer_controle_dates(connexion, id_db, sortie, demande, arret, progression);
      },
      [this](const CreationControle& fin) { conclure(fin); });
}

void ArbrixCtrld::progresser(int fait, int total) {
  FenetreListe::progresser(fait, total);
  if (total != 0) annoncer(QStringLiteral("Écriture du document (%1 page(s))...").arg(total), false);
}

void ArbrixCtrld::conclure(const CreationControle& fin) {
  conclure_document(fin, QStringLiteral("%1 personne(s) dans la liste.").arg(fin->personnes));
}

void ArbrixCtrld::verrouiller_saisie(bool en_cours) {
  for (const char* nom : {"gb_dates", "gb_exclus", "gb_ajout"}) form_.objet<QWidget>(nom)->setEnabled(!en_cours);
  form_.objet<QWidget>("bt_liste")->setEnabled(!en_cours && choix().une_date_cochee());
}

}  // namespace arbrix
