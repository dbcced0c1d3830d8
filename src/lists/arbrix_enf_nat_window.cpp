#include "lists/arbrix_enf_nat_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include "app/config.h"
#include "app/desktop.h"
#include "util/ini_file.h"

namespace arbrix {
namespace {

constexpr const char* kTitreSansBase = "Oooops !";
constexpr const char* kMsgSansBase =
    "IMPOSSIBLE de poursuivre !\nLa connexion à la base de données pose problème !\n";

}  // namespace

ArbrixEnfantNat* ArbrixEnfantNat::ouvrir(const ContexteOutil& contexte) {
  const std::string dossier = dossier_pdf(IniFile::lire(chemin_config()));
  auto* fenetre = new ArbrixEnfantNat(contexte.parent, contexte.prm, dossier, contexte.desktop);
  if (!fenetre->connecte()) {
    fenetre->fenetre()->deleteLater();
    return nullptr;
  }
  Form::montrer(fenetre->fenetre());
  return fenetre;
}

ArbrixEnfantNat::ArbrixEnfantNat(QWidget* parent, const ParamsConnexion& prm,
                                 const std::string& dossier_pdf, Desktop& desktop)
    : desktop_(desktop),
      form_("arbrix_enf_nat", parent),
      cb_sans_pere_(form_.objet<QCheckBox>("cb_sans_pere")),
      cb_mm_pat_(form_.objet<QCheckBox>("cb_mm_pat")),
      lbl_etat_(form_.objet<QLabel>("lbl_etat")),
      barre_(form_.objet<QProgressBar>("progression")),
      sortie_{dossier_pdf, Form::chemin_ressource("a-logo.png").toStdString()} {
  form_.supprimer_avec_fenetre(this);
  form_.connecter(this);
  form_.entree_clique_bouton_defaut();
  barre_->hide();
  cb_sp();
  cb_mp();

  Resultat<std::unique_ptr<Sql>> ouverture = ouvrir_magasin(prm);
  if (!ouverture.ok()) {
    form_.objet<QWidget>("btn_creer")->setEnabled(false);
    desktop_.message(Desktop::Genre::Erreur, kTitreSansBase, kMsgSansBase + ouverture.message());
    return;
  }
  connexion_ = std::move(*ouverture);
  id_db_ = connexion_->infos_bdd()->id_encours;
}

ArbrixEnfantNat::~ArbrixEnfantNat() {
  tache_.arreter();
  tache_.attendre();
  if (connexion_ && connexion_->connecte()) connexion_->db_close();
}

QDialog* ArbrixEnfantNat::fenetre() const { return qobject_cast<QDialog*>(form_.racine()); }

// The two fixed criteria always apply: their boxes only show them.
void ArbrixEnfantNat::cb_sp() { cb_sans_pere_->setChecked(true); }

void ArbrixEnfantNat::cb_mp() { cb_mm_pat_->setChecked(true); }

CriteresPere ArbrixEnfantNat::criteres_saisis() const {
  auto texte = [this](const char* variable) { return form_.variable(variable).toString().toStdString(); };
  return criteres_normalises(texte("pat1"), texte("pre1"), texte("pat2"), texte("pre2"));
}

void ArbrixEnfantNat::creer_liste() {
  if (tache_.en_cours() || !connexion_) return;
  verrouiller(true);
  a_conclure_ = true;
  lbl_etat_->setText(QStringLiteral("Recherche des éventuels enfants naturels..."));
  Form::marquer_avertissement(lbl_etat_, false);
  tache_.lancer([this, criteres = criteres_saisis()](std::stop_token arret) {
    auto progression = [this](std::size_t fait, std::size_t total) {
      QMetaObject::invokeMethod(
          this, [this, fait, total] { progresser(static_cast<int>(fait), static_cast<int>(total)); },
          Qt::QueuedConnection);
    };
    creation_ = creer_enfants_naturels(*connexion_, id_db_, sortie_, criteres, LectureDuJeu::ensembliste,
                                       arret, progression);
    QMetaObject::invokeMethod(this, "fin_creation", Qt::QueuedConnection);
  });
}

void ArbrixEnfantNat::progresser(int fait, int total) {
  if (!a_conclure_) return;
  if (fait >= total) {
    barre_->setRange(0, 0);
    lbl_etat_->setText(QStringLiteral("Écriture du document..."));
    return;
  }
  barre_->setRange(0, total);
  barre_->setValue(fait);
}

void ArbrixEnfantNat::fin_creation() {
  if (!a_conclure_) return;
  a_conclure_ = false;
  tache_.attendre();
  verrouiller(false);
  const CreationEnfantsNaturels fin = std::move(creation_);
  creation_ = {};
  if (!tache_.echec().ok()) {
    lbl_etat_->setText(q("La création a échoué : " + tache_.echec().message()));
    Form::marquer_avertissement(lbl_etat_, true);
  } else if (fin.refus) {
    lbl_etat_->setText(QStringLiteral("Aucun document créé."));
    Form::marquer_avertissement(lbl_etat_, true);
    desktop_.message(Desktop::Genre::Erreur, fin.refus->titre, fin.refus->texte);
  } else if (!fin.document.empty()) {
    lbl_etat_->setText(QStringLiteral("%1 personne(s) listée(s).").arg(fin.personnes));
    Form::marquer_avertissement(lbl_etat_, false);
    desktop_.ouvrir_fichier(fin.document);
  } else {
    lbl_etat_->clear();
  }
  emit creation_terminee();
}

void ArbrixEnfantNat::attendre_creation() {
  tache_.attendre();
  fin_creation();
}

void ArbrixEnfantNat::verrouiller(bool en_cours) {
  for (const char* nom : {"btn_creer", "gb_peres"}) form_.objet<QWidget>(nom)->setEnabled(!en_cours);
  barre_->setVisible(en_cours);
  if (en_cours) barre_->setRange(0, 0);
}

void ArbrixEnfantNat::stop() {
  tache_.arreter();
  tache_.attendre();
  fenetre()->close();
}

}  // namespace arbrix
