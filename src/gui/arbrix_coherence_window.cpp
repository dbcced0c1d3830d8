#include "gui/arbrix_coherence_window.h"

#include <algorithm>
#include <cstddef>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "app/desktop.h"
#include "gui/lettres_soulignees.h"

namespace arbrix {
namespace {

QString nom_widget(const char* prefixe, const DescriptionRegle& regle) {
  return QString::fromLatin1(prefixe) + q(regle.code);
}

QSpinBox* spin_seuil(const DescriptionRegle& regle, QWidget* parent) {
  auto* seuil = new QSpinBox(parent);
  seuil->setObjectName(nom_widget("sb_", regle));
  seuil->setRange(regle.seuil_min, regle.seuil_max);
  seuil->setValue(regle.seuil_defaut);
  seuil->setPrefix(regle.sens == SensSeuil::plus_de ? QStringLiteral("plus de ") : QStringLiteral("moins de "));
  seuil->setSuffix(regle.unite == UniteSeuil::ans ? QStringLiteral(" ans") : QStringLiteral(" jours"));
  seuil->setAlignment(Qt::AlignRight);
  seuil->setToolTip(QStringLiteral("Seuil de la règle %1").arg(q(regle.code)));
  return seuil;
}

QLabel* etiquette_code(const DescriptionRegle& regle, QWidget* parent) {
  auto* code = new QLabel(q(regle.code), parent);
  code->setObjectName(nom_widget("code_", regle));
  code->setProperty("role", QStringLiteral("code"));
  code->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return code;
}

}  // namespace

ArbrixCoherence::ArbrixCoherence(QWidget* parent, const ParamsConnexion& prm, const std::string& dossier_pdf,
                                 Desktop& desktop)
    : FenetreListe("arbrix_coherence", parent, prm, dossier_pdf, desktop,
                   {"Ooops...", kMsgOutilSansConnexion, false}) {
  form_.connecter(this);
  construire_regles();
  ordonner_tabulation();
  if (!connecte()) form_.objet<QWidget>("bt_creer")->setEnabled(false);
}

void ArbrixCoherence::construire_regles() {
  auto* groupe = form_.objet<QWidget>("gb_regles");
  auto* grille = form_.objet<QGridLayout>("grille_regles");
  QStringList libelles;
  for (const DescriptionRegle& regle : regles_coherence()) libelles << q(regle.libelle);
  const QStringList textes = souligner_lettres(libelles, lettres_soulignees(form_.racine()));
  int ligne = 0;
  for (const DescriptionRegle& regle : regles_coherence()) {
    LigneRegle& widgets = lignes_[rang(regle.regle)];
    widgets.coche = new QCheckBox(textes[ligne], groupe);
    widgets.coche->setObjectName(nom_widget("cb_", regle));
    widgets.coche->setChecked(true);
    widgets.coche->setToolTip(QStringLiteral("Code de la règle pour arbrix-cli : %1").arg(q(regle.code)));
    grille->addWidget(widgets.coche, ligne, 0);
    if (regle.unite != UniteSeuil::aucune) {
      widgets.seuil = spin_seuil(regle, groupe);
      connect(widgets.coche, &QCheckBox::toggled, widgets.seuil, &QWidget::setEnabled);
      grille->addWidget(widgets.seuil, ligne, 1);
    }
    connect(widgets.coche, &QCheckBox::toggled, this, &ArbrixCoherence::suivre_regles);
    grille->addWidget(etiquette_code(regle, groupe), ligne, 2);
    ++ligne;
  }
  grille->setColumnStretch(0, 1);
}

// The box of all the rules, the rows in the order they are shown, then the
// buttons: the rows are built after the form, whose buttons would otherwise
// come first.
void ArbrixCoherence::ordonner_tabulation() {
  QWidget* precedent = form_.objet<QWidget>("cb_toutes");
  auto suivant = [&precedent](QWidget* widget) {
    QWidget::setTabOrder(precedent, widget);
    precedent = widget;
  };
  for (const LigneRegle& ligne : lignes_) {
    suivant(ligne.coche);
    if (ligne.seuil != nullptr) suivant(ligne.seuil);
  }
  for (const char* bouton : {"bt_creer", "bt_stop"}) suivant(form_.objet<QWidget>(bouton));
}

ChoixCoherence ArbrixCoherence::choix() const {
  ChoixCoherence demande = ChoixCoherence::par_defaut();
  for (std::size_t i = 0; i < kNombreRegles; ++i) {
    demande.actives[i] = lignes_[i].coche->isChecked();
    if (lignes_[i].seuil != nullptr) demande.seuils[i] = lignes_[i].seuil->value();
  }
  return demande;
}

void ArbrixCoherence::toutes() {
  const bool toutes_cochees =
      std::ranges::all_of(lignes_, [](const LigneRegle& ligne) { return ligne.coche->isChecked(); });
  for (const LigneRegle& ligne : lignes_) ligne.coche->setChecked(!toutes_cochees);
  suivre_regles();
}

void ArbrixCoherence::suivre_regles() {
  const auto cochees =
      std::ranges::count_if(lignes_, [](const LigneRegle& ligne) { return ligne.coche->isChecked(); });
  const Qt::CheckState etat = cochees == 0                                        ? Qt::Unchecked
                              : cochees == static_cast<std::ptrdiff_t>(kNombreRegles) ? Qt::Checked
                                                                                  : Qt::PartiallyChecked;
  form_.objet<QCheckBox>("cb_toutes")->setCheckState(etat);
}

void ArbrixCoherence::creer() {
  if (creation_en_cours()) return;
  const ChoixCoherence demande = choix();
  if (const Statut refus = valider(demande); !refus.ok()) {
    annoncer(q(refus.message()), true);
    desktop_.message(genre_boite(refus.code()), refus.titre(), refus.message());
    return;
  }
  const OptionsAffichage options = options_affichage();
  lancer<Resultat<CoherenceCreee>>(
      QStringLiteral("Vérification de la cohérence de l'arbre..."),
      [options, sortie = sortie_, demande](Sql& connexion, Id id_db, std::stop_token arret,
                                           const ProgressionListe& progression) {
        return creer_coherence(connexion, id_db, options, sortie, demande, arret, progression);
      },
      [this](const Resultat<CoherenceCreee>& fin) { conclure(fin); });
}

void ArbrixCoherence::conclure(const Resultat<CoherenceCreee>& fin) {
  if (dire_si_echec(fin.statut(), QStringLiteral("Aucun document créé."))) return;
  montrer_documents({fin->document}, 1, q(texte_bilan(fin->bilan)));
}

void ArbrixCoherence::progresser(int fait, int total) {
  if (!creation_en_cours()) return;
  if (total != 0 && fait >= total) {
    FenetreListe::progresser(0, 0);
    annoncer(QStringLiteral("Écriture du document..."), false);
    return;
  }
  FenetreListe::progresser(fait, total);
}

void ArbrixCoherence::verrouiller_saisie(bool en_cours) {
  for (const char* nom : {"gb_regles", "bt_creer"}) form_.objet<QWidget>(nom)->setEnabled(!en_cours);
}

}  // namespace arbrix
