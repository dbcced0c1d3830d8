#include "gui/arbrix_anonyme_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "app/desktop.h"
#include "lists/fichier_source.h"
#include "util/heure_locale.h"

namespace arbrix {

ArbrixAnonyme* ArbrixAnonyme::ouvrir(const ContexteOutil& contexte) {
  auto* fenetre = new ArbrixAnonyme(contexte.parent, contexte.prm, contexte.desktop);
  if (!montrer_si_connectee(fenetre)) return nullptr;
  if (contexte.annonce) fenetre->suivre(*contexte.annonce);
  return fenetre;
}

ArbrixAnonyme::ArbrixAnonyme(QWidget* parent, const ParamsConnexion& prm, Desktop& desktop)
    : FenetreListe("arbrix_anonyme", parent, prm, "", desktop,
                   {"Problème", kMsgOutilSansConnexion, false}) {
  form_.connecter(this);
  auto* cb_vivants = form_.objet<QCheckBox>("cb_vivants");
  connect(cb_vivants, &QCheckBox::toggled, form_.objet<QSpinBox>("sp_annees"), &QWidget::setEnabled);
  if (!connecte()) {
    form_.objet<QWidget>("btn_creer")->setEnabled(false);
    return;
  }
  // A failure gives the default folder, after the store's console message.
  montrer_dossier(connexion_->trace_d_repertoire().valeur());
}

void ArbrixAnonyme::montrer_dossier(const std::string& dossier) {
  dossier_export_ = dossier;
  form_.objet<QLabel>("lbl_rep")->setText(q(dossier_export_));
}

void ArbrixAnonyme::choisir_dossier() {
  if (creation_en_cours()) return;
  const std::optional<std::string> choisi =
      desktop_.choisir_dossier(dossier_export_, "Dossier de la copie anonymisée");
  if (choisi) montrer_dossier(*choisi);
}

bool ArbrixAnonyme::cible_acceptee(const FichierExport& fichier) {
  const Resultat<bool> existant = cible_export(*connexion_, fichier.chemin);
  if (!existant.ok()) {
    desktop_.message(genre_boite(existant.code()), existant.statut().titre(), existant.message());
    return false;
  }
  return !*existant || desktop_.question(kTitreRemplacerFichier, msg_remplacer_fichier(fichier.nom));
}

void ArbrixAnonyme::creer() {
  if (creation_en_cours()) return;
  const std::string saisi = form_.objet<QLineEdit>("nt_fichier")->text().toStdString();
  const Resultat<FichierExport> prepare = preparer_fichier_export(dossier_export_, saisi);
  if (!prepare.ok()) {
    desktop_.message(genre_boite(prepare.code()), prepare.statut().titre(), prepare.message());
    return;
  }
  if (!cible_acceptee(*prepare)) return;
  const std::tm jour = heure_locale();
  const ProtectionVivants vivants = protection_choisie(jour);
  lancer<Resultat<BilanExport>>(
      QStringLiteral("Création du fichier %1...").arg(q(prepare->nom)),
      [fichier = *prepare, date = date_d_export(jour), vivants](
          Sql& connexion, Id id_db, std::stop_token arret, const ProgressionListe& progression) {
        return exporter_anonyme(connexion, id_db, fichier, date, vivants, arret, progression);
      },
      [this, fichier = *prepare, vivants](const Resultat<BilanExport>& fin) { conclure(fichier, vivants, fin); });
}

ProtectionVivants ArbrixAnonyme::protection_choisie(const std::tm& jour) {
  return {form_.objet<QCheckBox>("cb_vivants")->isChecked(),
          {form_.objet<QSpinBox>("sp_annees")->value(), jour_de(jour)}};
}

void ArbrixAnonyme::conclure(const FichierExport& fichier, const ProtectionVivants& vivants,
                             const Resultat<BilanExport>& fin) {
  if (dire_si_echec(fin.statut(), QStringLiteral("Aucun fichier créé."))) return;
  annoncer(QStringLiteral("Fichier créé : %1 lignes.").arg(fin->lignes), false);
  desktop_.message(Desktop::Genre::Info, kTitreFichierCree, msg_fichier_cree(fichier.nom, *fin, vivants.active));
  fenetre()->close();
}

void ArbrixAnonyme::verrouiller_saisie(bool en_cours) {
  for (const char* nom : {"btn_creer", "nt_fichier", "btn_dossier", "cb_vivants"}) {
    form_.objet<QWidget>(nom)->setEnabled(!en_cours);
  }
  form_.objet<QWidget>("sp_annees")->setEnabled(!en_cours && form_.objet<QCheckBox>("cb_vivants")->isChecked());
}

}  // namespace arbrix
