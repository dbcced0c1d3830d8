#include "gui/arbrix_opt_aff_pers_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>

#include "app/desktop.h"
#include "display/mise_en_forme_personne.h"
#include "display/options_affichage.h"

namespace arbrix {

ArbrixOptAffPers* ArbrixOptAffPers::ouvrir(const ContexteOutil& contexte) {
  auto* fenetre = new ArbrixOptAffPers(contexte.parent, contexte.prm, contexte.desktop);
  Form::montrer(fenetre->fenetre());
  return fenetre;
}

ArbrixOptAffPers::ArbrixOptAffPers(QWidget* parent, const ParamsConnexion& prm, Desktop& desktop)
    : desktop_(desktop),
      form_("arbrix_opt_aff_pers", parent),
      lbl_titre_(form_.objet<QLabel>("lbl_titre")),
      lbl_apercu_(form_.objet<QLabel>("lbl_apercu")) {
  // The object lives as long as its window.
  form_.supprimer_avec_fenetre(this);
  form_.connecter(this);
  form_.entree_clique_bouton_defaut();

  Resultat<std::unique_ptr<Sql>> ouverture = ouvrir_magasin(prm);
  if (ouverture.ok()) connexion_ = std::move(*ouverture);
  if (connexion_) {
    lire_exemple();
    montrer_options(*connexion_->mef_info());
  } else {
    lbl_titre_->setText(q(kMsgOutilSansConnexion));
    Form::marquer_avertissement(lbl_titre_, true);
    form_.objet<QWidget>("bt_sauver")->setEnabled(false);
    montrer_options("pn");
  }
  for (QAbstractButton* bouton : fenetre()->findChildren<QAbstractButton*>()) {
    if (bouton->isCheckable()) connect(bouton, &QAbstractButton::toggled, this, &ArbrixOptAffPers::choix_change);
  }
  choix_change();
}

QDialog* ArbrixOptAffPers::fenetre() const { return qobject_cast<QDialog*>(form_.racine()); }

void ArbrixOptAffPers::lire_exemple() {
  const Id id_db = connexion_->infos_bdd()->id_encours;
  const IdOpt premiere = id_db > 0 ? *connexion_->premiere_personne(id_db) : std::nullopt;
  if (!premiere) return;
  const std::optional<InfoPers> p = *connexion_->info_pers(id_db, *premiere);
  if (!p) return;
  exemple_ = {*premiere, p->prenom, p->patronyme, p->naissance, p->deces};
}

// The stored string read as the summaries read it (case ignored). Without a
// number, or without dates, the parentheses box and the labels keep the
// form's state: the user finds them as they were when he turns them on.
void ArbrixOptAffPers::montrer_options(const std::string& options) {
  const OptionsAffichage o = lire_options_affichage(options);
  form_.fixer_variable("np_o", o.nom_d_abord ? "np" : "pn");
  form_.fixer_variable("np_s", o.virgule ? "virgule" : "espace");
  form_.fixer_variable("pat_m", o.majuscules ? "maj" : "tel");
  form_.fixer_variable("num_p", !o.numero ? "aucun" : o.numero_avant ? "avant" : "apres");
  if (o.numero) form_.fixer_variable("avec_par", o.parentheses);
  form_.fixer_variable("date_o", !o.dates ? "aucune" : o.dates_apres_espace ? "espace" : "tiret");
  if (o.dates) {
    form_.fixer_variable("date_e", o.etiquettes ? "avec" : "sans");
    form_.fixer_variable("nuances", o.nuances);
  }
  form_.fixer_variable("date_f", QString::number(o.format_date));
}

std::string ArbrixOptAffPers::options_choisies() const {
  OptionsAffichage o;
  o.nom_d_abord = form_.variable("np_o") == "np";
  o.virgule = form_.variable("np_s") == "virgule";
  o.majuscules = form_.variable("pat_m") == "maj";
  o.numero = form_.variable("num_p") != "aucun";
  o.numero_avant = form_.variable("num_p") == "avant";
  o.parentheses = form_.variable("avec_par").toBool();
  o.dates = form_.variable("date_o") != "aucune";
  o.dates_apres_espace = form_.variable("date_o") == "espace";
  o.etiquettes = form_.variable("date_e") == "avec";
  o.nuances = form_.variable("nuances").toBool();
  o.format_date = form_.variable("date_f").toInt();
  return ecrire_options_affichage(o);
}

QString ArbrixOptAffPers::apercu() const { return lbl_apercu_->text(); }

void ArbrixOptAffPers::choix_change() {
  form_.objet<QCheckBox>("cb_par")->setEnabled(form_.variable("num_p") != "aucun");
  form_.objet<QWidget>("fr_libelles")->setEnabled(form_.variable("date_o") != "aucune");
  const MiseEnFormePersonne mise_en_forme(options_choisies());
  lbl_apercu_->setText(q(mise_en_forme.resume(exemple_.id, exemple_.prenom, exemple_.patronyme,
                                              exemple_.naissance, exemple_.deces)));
}

void ArbrixOptAffPers::sauver() {
  if (!connexion_) return;
  const Statut ecrit = connexion_->trace_sauver("mef_info", options_choisies());
  if (!ecrit.ok()) {
    // The choices stay on screen: the user may try again or cancel.
    desktop_.message(Desktop::Genre::Erreur, kTitreProblemeAcces,
                     "Les options d'affichage n'ont pas pu être enregistrées :\n" + ecrit.message());
    return;
  }
  connexion_->db_close();
  fenetre()->close();
}

void ArbrixOptAffPers::stop() { fenetre()->close(); }

}  // namespace arbrix
