#include "gui/suppr_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

#include "app/desktop.h"
#include "gui/form_window.h"
#include "app/suppression_bdd.h"

namespace arbrix {

namespace {

constexpr int kColonneId = 0;


}  // namespace

FenetreSuppression::FenetreSuppression(std::unique_ptr<Sql> connexion, Desktop& desktop)
    : desktop_(desktop), connect_(std::move(connexion)) {
  setWindowTitle(QStringLiteral("Arbrix - suppression d'un jeu de données"));
  resize(620, 340);

  auto* explication = new QLabel(QStringLiteral(
      "Choisissez le jeu de données à supprimer. La suppression est définitive : "
      "les personnes, les unions, les lieux et les lignes GEDCOM du jeu sont effacés."));
  explication->setWordWrap(true);

  table_ = new QTableWidget(0, 6);
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("N°"), QStringLiteral("Description"), QStringLiteral("Importé le"),
       QStringLiteral("Personnes"), QStringLiteral("Actif"), QStringLiteral("État")});
  table_->verticalHeader()->hide();
  table_->setWordWrap(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  connect(table_, &QTableWidget::itemSelectionChanged, this,
          &FenetreSuppression::selection_changee);

  message_ = new QLabel;
  message_->setWordWrap(true);

  bouton_supprimer_ = new QPushButton(QStringLiteral("&Supprimer..."));
  auto* bouton_fermer = new QPushButton(QStringLiteral("&Fermer"));
  bouton_supprimer_->setObjectName("btn_supprimer");
  bouton_fermer->setObjectName("btn_fermer");
  connect(bouton_supprimer_, &QPushButton::clicked, this, &FenetreSuppression::supprimer);
  connect(bouton_fermer, &QPushButton::clicked, this, &QDialog::accept);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(bouton_supprimer_);
  boutons->addWidget(bouton_fermer);

  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(16, 14, 16, 14);
  disposition->setSpacing(10);
  disposition->addWidget(explication);
  disposition->addWidget(table_);
  disposition->addWidget(message_);
  disposition->addLayout(boutons);
  remplir();
}

FenetreSuppression::~FenetreSuppression() {
  if (connect_->connecte()) connect_->db_close();
}

void FenetreSuppression::remplir() {
  const Resultat<std::vector<LigneSuppression>> lus = lister_jeux(*connect_);
  const std::vector<LigneSuppression>& jeux = *lus;
  table_->setRowCount(static_cast<int>(jeux.size()));
  for (int ligne = 0; ligne < static_cast<int>(jeux.size()); ++ligne) {
    const LigneSuppression& l = jeux[ligne];
    const QString cellules[] = {QString::number(l.jeu.id_db), q(l.jeu.description),
                                q(l.jeu.date), QString::number(l.nbr_personnes),
                                l.actif ? QStringLiteral("oui") : QString(), q(mot_etat(l.jeu.etat))};
    const std::string etat = decrire_etat(l.jeu.etat);
    for (int colonne = 0; colonne < static_cast<int>(std::size(cellules)); ++colonne) {
      auto* cellule = new QTableWidgetItem(cellules[colonne]);
      cellule->setData(Qt::UserRole, QVariant::fromValue(l.nbr_personnes));
      cellule->setToolTip(q(etat.empty() ? l.jeu.description : l.jeu.description + "\n" + etat));
      if (colonne == 0 || colonne == 3) cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (colonne == 4) cellule->setTextAlignment(Qt::AlignCenter);
      table_->setItem(ligne, colonne, cellule);
    }
  }
  for (int colonne : {0, 2, 3, 4, 5}) table_->resizeColumnToContents(colonne);
  // After a deletion nothing stays selected: the next one is chosen afresh.
  table_->clearSelection();
  table_->setCurrentItem(nullptr);
  if (!lus.ok()) {
    message_->setText(QStringLiteral("La liste des jeux de données n'a pas pu être lue entièrement :\n") +
                      q(lus.message()));
  } else {
    message_->setText(jeux.empty() ? QStringLiteral("Aucun jeu de données à supprimer.") : QString());
  }
  selection_changee();
}

void FenetreSuppression::selection_changee() {
  bouton_supprimer_->setEnabled(!table_->selectedItems().isEmpty());
}

void FenetreSuppression::supprimer() {
  const QList<QTableWidgetItem*> choisis = table_->selectedItems();
  if (choisis.isEmpty()) return;
  const int ligne = choisis.front()->row();
  const Id id_db = table_->item(ligne, kColonneId)->text().toLongLong();
  const QString description = table_->item(ligne, 1)->text();
  const long personnes = table_->item(ligne, 1)->data(Qt::UserRole).toLongLong();
  // No-break spaces inside the guillemets and before "?" keep them on the
  // line of the words they belong to.
  const QString confirmation =
      QStringLiteral("Supprimer définitivement le jeu de données n°\u00a0%1 "
                     "(%2\u00a0%3)\u00a0?\n«\u00a0%4\u00a0»")
          .arg(id_db)
          .arg(personnes)
          .arg(personnes > 1 ? QStringLiteral("personnes") : QStringLiteral("personne"))
          .arg(description);
  if (!desktop_.question("Confirmation", confirmation.toStdString())) return;
  QString compte_rendu;
  if (Statut suppression = supprimer_jeu(*connect_, id_db); suppression.ok()) {
    compte_rendu = QStringLiteral("Le jeu de données n°\u00a0%1 a été supprimé.").arg(id_db);
  } else {
    desktop_.message(Desktop::Genre::Erreur, "Problème d'accès !",
                     "La suppression a échoué :\n" + suppression.message());
  }
  remplir();
  if (!compte_rendu.isEmpty()) {
    message_->setText(message_->text().isEmpty() ? compte_rendu
                                                 : compte_rendu + "\n" + message_->text());
  }
}

}  // namespace arbrix
