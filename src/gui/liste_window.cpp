#include "gui/liste_window.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include "app/config.h"
#include "app/desktop.h"

namespace arbrix {

FenetreListe::FenetreListe(const QString& nom_form, QWidget* parent, const ParamsConnexion& prm,
                           const std::string& dossier_pdf, Desktop& desktop,
                           const SansConnexion& sans_connexion)
    : desktop_(desktop),
      form_(nom_form, parent),
      lbl_etat_(form_.objet<QLabel>("lbl_etat")),
      barre_(form_.objet<QProgressBar>("progression")),
      sortie_{dossier_pdf, Form::chemin_ressource("a-logo.png").toStdString()} {
  form_.supprimer_avec_fenetre(this);
  form_.entree_clique_bouton_defaut();
  barre_->hide();

  Resultat<std::unique_ptr<Sql>> ouverture = ouvrir_magasin(prm);
  if (!ouverture.ok()) {
    desktop_.message(Desktop::Genre::Erreur, sans_connexion.titre,
                     sans_connexion.texte + (sans_connexion.avec_raison ? ouverture.message() : ""));
    return;
  }
  connexion_ = std::move(*ouverture);
  id_db_ = connexion_->infos_bdd()->id_encours;
}

FenetreListe::~FenetreListe() {
  tache_.arreter();
  tache_.attendre();
  if (connexion_ && connexion_->connecte()) connexion_->db_close();
}

QDialog* FenetreListe::fenetre() const { return qobject_cast<QDialog*>(form_.racine()); }

void FenetreListe::lancer(const QString& etat, Travail travail) {
  if (tache_.en_cours() || !connexion_) return;
  verrouiller(true);
  a_conclure_ = true;
  annoncer(etat, false);
  tache_.lancer([this, travail = std::move(travail)](std::stop_token arret) {
    const ProgressionListe progression = [this](std::size_t fait, std::size_t total) {
      QMetaObject::invokeMethod(
          this, [this, fait, total] { progresser(static_cast<int>(fait), static_cast<int>(total)); },
          Qt::QueuedConnection);
    };
    conclusion_ = travail(arret, progression);
    QMetaObject::invokeMethod(this, "fin_creation", Qt::QueuedConnection);
  });
}

void FenetreListe::fin_creation() {
  if (!a_conclure_) return;
  a_conclure_ = false;
  tache_.attendre();
  verrouiller(false);
  const std::function<void()> conclusion = std::move(conclusion_);
  conclusion_ = nullptr;
  if (!tache_.echec().ok()) {
    annoncer(q("La création a échoué : " + tache_.echec().message()), true);
  } else if (conclusion) {
    conclusion();
  }
  emit creation_terminee();
}

void FenetreListe::attendre_creation() {
  tache_.attendre();
  fin_creation();
}

void FenetreListe::annoncer(const QString& texte, bool avertissement) {
  lbl_etat_->setText(texte);
  Form::marquer_avertissement(lbl_etat_, avertissement);
}

void FenetreListe::conclure_document(const CreationDocument& fin, const QString& reussite) {
  if (fin.code() == Code::Interrompu) {
    annoncer(QString(), false);
  } else if (!fin.ok()) {
    annoncer(QStringLiteral("Aucun document créé."), true);
    desktop_.message(genre_boite(fin.code()), fin.statut().titre(), fin.message());
  } else {
    annoncer(reussite, false);
    desktop_.ouvrir_fichier(fin->document);
  }
}

void FenetreListe::progresser(int fait, int total) {
  barre_->setRange(0, total);
  if (total != 0) barre_->setValue(fait);
}

void FenetreListe::verrouiller(bool en_cours) {
  verrouiller_saisie(en_cours);
  barre_->setVisible(en_cours);
  if (en_cours) barre_->setRange(0, 0);
}

void FenetreListe::stop() {
  tache_.arreter();
  tache_.attendre();
  fenetre()->close();
}

bool montrer_si_connectee(FenetreListe* fenetre) {
  if (!fenetre->connecte()) {
    fenetre->fenetre()->deleteLater();
    return false;
  }
  Form::montrer(fenetre->fenetre());
  return true;
}

}  // namespace arbrix
