#include "gui/arbrix_ascendance_window.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "app/desktop.h"
#include "gui/arbrix_recherche_window.h"

namespace arbrix {
namespace {

constexpr const char* kMsgSansBase =
    "L'accès à la base de données pose problème !\nVérifiez votre base de données.\n";

}  // namespace

ArbrixAscendance::ArbrixAscendance(QWidget* parent, const ParamsConnexion& prm,
                                   const std::string& dossier_pdf, Desktop& desktop)
    : FenetreListe("arbrix_ascendance", parent, prm, dossier_pdf, desktop, {kTitreOups, kMsgSansBase}),
      lbl_peref_(form_.objet<QLabel>("lbl_peref")),
      lbl_anc_(form_.objet<QLabel>("lbl_anc")),
      ent_plus_(form_.objet<QLineEdit>("ent_plus")),
      frame_anc_(form_.objet<QWidget>("frame_anc")),
      prm_(prm) {
  form_.connecter(this);
  form_.fixer_variable("v_rb", "plus_eloi");
  rb_click();
}

void ArbrixAscendance::rb_click() {
  const QString type = form_.variable("v_rb").toString();
  frame_anc_->setVisible(type == "ancetre");
  ent_plus_->setEnabled(type == "plus_eloi");
  if (type != "plus_eloi") return;
  const QString premier = ent_plus_->text().left(1);
  ent_plus_->setText(premier.size() == 1 && premier[0] >= '1' && premier[0] <= '9' ? premier : "1");
}

Id ArbrixAscendance::choisir_personne(QLabel* etiquette) {
  (new ArbrixRecherche(fenetre(), prm_, desktop_, ArbrixRecherche::Usage::Choisir))->run();
  const IdOpt choisie = *connexion_->ret_rech();
  if (!choisie || *choisie <= 0) {
    etiquette->clear();
    return 0;
  }
  const InfoPers p = connexion_->info_pers(id_db_, *choisie)->value_or(InfoPers{});
  etiquette->setText(q(p.patronyme + ", " + p.prenom));
  return *choisie;
}

void ArbrixAscendance::rech_pref() { choix_.id_pref = choisir_personne(lbl_peref_); }

void ArbrixAscendance::rech_anc() { choix_.id_anc = choisir_personne(lbl_anc_); }

void ArbrixAscendance::lire_choix() {
  choix_.type = lire_type_ascendance(form_.variable("v_rb").toString().toStdString())
                    .value_or(TypeAscendance::plus_eloigne);
  const std::optional<int> profondeur = lire_profondeur(ent_plus_->text().toStdString());
  if (choix_.type == TypeAscendance::plus_eloigne && !profondeur) ent_plus_->setText("1");
  choix_.profondeur = profondeur.value_or(1);
  choix_.contenu.numeros = form_.variable("avec_num_gen").toBool();
  choix_.contenu.conjoints = form_.variable("avec_conj").toBool();
  choix_.contenu.nombre = form_.variable("avec_nbr_per").toBool();
}

void ArbrixAscendance::creer() {
  if (creation_en_cours()) return;
  lire_choix();
  if (const Statut refus = verifier_choix(choix_); !refus.ok()) {
    desktop_.message(genre_boite(refus.code()), refus.titre(), refus.message());
    return;
  }
  const OptionsAffichage options = lire_options_affichage(connexion_->mef_info().valeur());
  lancer(QStringLiteral("Recherche des ascendances..."),
         [this, options, choix = choix_](std::stop_token arret, const ProgressionListe& progression) {
           CreationAscendance fin =
               creer_ascendance(*connexion_, id_db_, options, sortie_, choix, arret, progression);
           return [this, fin = std::move(fin)] { conclure(fin); };
         });
}

void ArbrixAscendance::progresser(int fait, int total) {
  FenetreListe::progresser(fait, total);
  if (total != 0) annoncer(QStringLiteral("Document %1 sur %2 écrit.").arg(fait).arg(total), false);
}

void ArbrixAscendance::conclure(const CreationAscendance& fin) {
  for (const std::string& document : fin->documents) desktop_.ouvrir_fichier(document);
  const std::size_t listes = fin->documents.empty() ? 0 : fin->documents.size() - 1;
  if (fin.ok()) {
    annoncer(QStringLiteral("%1 document(s) d'ascendance créé(s).").arg(listes), false);
  } else if (fin.code() == Code::Interrompu) {
    annoncer(QString(), false);
  } else {
    annoncer(QStringLiteral("Aucun document créé."), true);
    desktop_.message(genre_boite(fin.code()), fin.statut().titre(), fin.message());
  }
  const Statut& boucle = fin->boucle;
  if (!boucle.ok()) desktop_.message(genre_boite(boucle.code()), boucle.titre(), boucle.message());
}

void ArbrixAscendance::verrouiller_saisie(bool en_cours) {
  for (const char* nom : {"bt_creer", "bt_pref", "bt_anc", "gb_type", "gb_contenu"}) {
    form_.objet<QWidget>(nom)->setEnabled(!en_cours);
  }
}

}  // namespace arbrix
