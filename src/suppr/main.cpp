// arbrix_suppr: deletes a dataset of the store; started by the main window,
// without arguments, which waits for its end.
#include <QApplication>
#include <QIcon>
#include <iostream>

#include "app/config.h"
#include "gui/desktop_window.h"
#include "gui/form_window.h"
#include "gui/suppr_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  arbrix::installer_traduction_qt();
  QApplication::setWindowIcon(QIcon(arbrix::Form::chemin_ressource("a-ico.png")));
  arbrix::DesktopQt desktop;
  // The configuration is only read here: arbrix, which runs this program,
  // owns its rewrites.
  const arbrix::IniFile ini = arbrix::IniFile::lire(arbrix::chemin_config());
  const arbrix::VerifConfig verif = arbrix::verifier_config(ini, std::cout);
  if (verif.etat != arbrix::VerifConfig::Etat::Ok) {
    if (verif.etat == arbrix::VerifConfig::Etat::SansDatabase) {
      desktop.message(arbrix::Desktop::Genre::Erreur, verif.titre, verif.texte);
    }
    return 1;
  }
  auto connexion = arbrix::ouvrir_magasin(arbrix::params_connexion(ini, verif.dialecte));
  if (!connexion.ok()) {
    desktop.message(arbrix::Desktop::Genre::Erreur, "Problème d'accès !",
                    "La connexion à la base de données pose problème !\n" + connexion.message());
    return 1;
  }
  arbrix::FenetreSuppression fenetre(std::move(*connexion), desktop);
  fenetre.exec();
  return 0;
}
