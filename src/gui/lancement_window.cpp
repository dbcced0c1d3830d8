#include "gui/lancement_window.h"

#include <QApplication>
#include <QIcon>
#include <iostream>

#include "app/demarrage.h"
#include "app/desktop.h"
#include "gui/form_window.h"
#include "gui/setup_window.h"

namespace arbrix {

std::unique_ptr<Arbrix> lancer_arbrix(Desktop& desktop, std::ostream& console) {
  QApplication::setWindowIcon(QIcon(Form::chemin_ressource("a-ico.png")));
  if (!configuration_presente()) {
    Setup setup(desktop);
    setup.run();  // a modal dialog
  }

  Demarrage demarrage = demarrer(console);
  switch (demarrage.etat) {
    case Demarrage::Etat::SansDatabase:
      desktop.message(Desktop::Genre::Erreur, demarrage.titre, demarrage.texte);
      return nullptr;
    case Demarrage::Etat::TypeInconnu:
      return nullptr;
    case Demarrage::Etat::Ok:
      break;
  }
  if (!demarrage.ecriture_version.ok()) std::cerr << demarrage.ecriture_version.message() << "\n";

  // The store update runs on the main window's connection, once it has opened
  // and before the home screen reads the store.
  return std::make_unique<Arbrix>(demarrage.prm, desktop, [&](Sql& connexion) {
    mettre_a_jour_0914(demarrage, connexion, console);
  });
}

}  // namespace arbrix
