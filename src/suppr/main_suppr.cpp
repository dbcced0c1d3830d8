// arbrix_suppr: deletes a dataset of the store; started by the main window,
// without arguments, which waits for its end.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <iostream>

#include "app/demarrage.h"
#include "app/desktop_window.h"
#include "app/form_window.h"
#include "suppr/suppr_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  arbrix::installer_traduction_qt();
  QApplication::setWindowIcon(QIcon(arbrix::Form::chemin_ressource("a-ico.png")));
  arbrix::Demarrage demarrage = arbrix::demarrer(std::cout);
  if (!demarrage.ok()) {
    if (demarrage.etat == arbrix::Demarrage::Etat::SansDatabase) {
      QMessageBox::critical(nullptr, QString::fromStdString(demarrage.titre),
                            QString::fromStdString(demarrage.texte));
    }
    return 1;
  }
  auto connexion = arbrix::creer_sql(demarrage.dialecte);
  const std::string resultat = connexion->db_init(demarrage.prm);
  if (resultat != "ok") {
    QMessageBox::critical(nullptr, QStringLiteral("Problème d'accès !"),
                          QStringLiteral("La connexion à la base de données pose problème !\n") +
                              QString::fromStdString(resultat));
    return 1;
  }
  arbrix::FenetreSuppression fenetre(std::move(connexion));
  fenetre.exec();
  return 0;
}
