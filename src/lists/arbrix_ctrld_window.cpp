#include "lists/arbrix_ctrld_window.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include "app/config.h"
#include "app/desktop.h"
#include "util/ini_file.h"

namespace arbrix {

ArbrixCtrld* ArbrixCtrld::ouvrir(const ContexteOutil& contexte) {
  const std::string dossier = dossier_pdf(IniFile::lire(chemin_config()));
  auto* fenetre = new ArbrixCtrld(contexte.parent, contexte.prm, dossier, contexte.desktop);
  if (!fenetre->connecte()) {
    fenetre->fenetre()->deleteLater();
    return nullptr;
  }
  Form::montrer(fenetre->fenetre());
  return fenetre;
}

ArbrixCtrld::ArbrixCtrld(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
                         Desktop& desktop)
    : desktop_(desktop),
      form_("arbrix_ctrld", parent),
      lbl_etat_(form_.objet<QLabel>("lbl_etat")),
      barre_(form_.objet<QProgressBar>("progression")),
      sortie_{dossier_pdf, Form::chemin_ressource("a-logo.png").toStdString()} {
  form_.supprimer_avec_fenetre(this);
  form_.connecter(this);
  form_.entree_clique_bouton_defaut();
  barre_->hide();
  form_.objet<QAbstractButton>("rb_prem")->click();
  form_.objet<QWidget>("bt_liste")->setEnabled(false);

  Resultat<std::unique_ptr<Sql>> ouverture = ouvrir_magasin(prm);
  if (!ouverture.ok()) {
    desktop_.message(Desktop::Genre::Erreur, kTitreCtrldSansConnexion, kMsgOutilSansConnexion);
    return;
  }
  connexion_ = std::move(*ouverture);
  id_db_ = connexion_->infos_bdd()->id_encours;
}

ArbrixCtrld::~ArbrixCtrld() {
  tache_.arreter();
  tache_.attendre();
  if (connexion_ && connexion_->connecte()) connexion_->db_close();
}

QDialog* ArbrixCtrld::fenetre() const { return qobject_cast<QDialog*>(form_.racine()); }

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
  if (tache_.en_cours() || !connexion_) return;
  const ChoixControle demande = choix();
  if (!demande.une_date_cochee()) return;
  verrouiller(true);
  a_conclure_ = true;
  lbl_etat_->setText(QStringLiteral("Recherche des dates à contrôler..."));
  Form::marquer_avertissement(lbl_etat_, false);
  tache_.lancer([this, demande](std::stop_token arret) {
    auto progression = [this](std::size_t fait, std::size_t total) {
      QMetaObject::invokeMethod(
          this, [this, fait, total] { progresser(static_cast<int>(fait), static_cast<int>(total)); },
          Qt::QueuedConnection);
    };
    creation_ = creer_controle_dates(*connexion_, id_db_, sortie_, demande, arret, progression);
    QMetaObject::invokeMethod(this, "fin_liste", Qt::QueuedConnection);
  });
}

void ArbrixCtrld::progresser(int fait, int total) {
  if (total == 0) {
    barre_->setRange(0, 0);
    return;
  }
  barre_->setRange(0, total);
  barre_->setValue(fait);
  lbl_etat_->setText(QStringLiteral("Écriture du document (%1 page(s))...").arg(total));
}

void ArbrixCtrld::fin_liste() {
  if (!a_conclure_) return;
  a_conclure_ = false;
  tache_.attendre();
  verrouiller(false);
  const CreationControle fin = std::move(creation_);
  creation_ = {};
  if (!tache_.echec().ok()) {
    lbl_etat_->setText(q("La création de la liste a échoué : " + tache_.echec().message()));
    Form::marquer_avertissement(lbl_etat_, true);
    emit liste_terminee();
    return;
  }
  if (fin.refus) {
    lbl_etat_->setText(QStringLiteral("Aucun document créé."));
    Form::marquer_avertissement(lbl_etat_, true);
    const bool occupe = fin.refus->titre == kTitreFichierOccupe;
    desktop_.message(occupe ? Desktop::Genre::Avertissement : Desktop::Genre::Erreur, fin.refus->titre,
                     fin.refus->texte);
  } else if (!fin.document.empty()) {
    lbl_etat_->setText(QStringLiteral("%1 personne(s) dans la liste.").arg(fin.personnes));
    Form::marquer_avertissement(lbl_etat_, false);
    desktop_.ouvrir_fichier(fin.document);
  }
  emit liste_terminee();
}

void ArbrixCtrld::attendre_liste() {
  tache_.attendre();
  fin_liste();
}

void ArbrixCtrld::verrouiller(bool en_cours) {
  for (const char* nom : {"gb_dates", "gb_exclus", "gb_ajout"}) form_.objet<QWidget>(nom)->setEnabled(!en_cours);
  form_.objet<QWidget>("bt_liste")->setEnabled(!en_cours && choix().une_date_cochee());
  barre_->setVisible(en_cours);
  if (en_cours) barre_->setRange(0, 0);
}

void ArbrixCtrld::stop() {
  tache_.arreter();
  tache_.attendre();
  fenetre()->close();
}

}  // namespace arbrix
