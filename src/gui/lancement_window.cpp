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

  Resultat<Demarrage> depart = demarrer(console);
  if (!depart.ok()) {
    // An unsupported type has written its lines on the console already.
    if (!depart->type_inconnu) {
      desktop.message(Desktop::Genre::Erreur, depart.statut().titre(), depart.message());
    }
    return nullptr;
  }
  Demarrage demarrage = std::move(*depart);
  if (!demarrage.ecriture_version.ok()) std::cerr << demarrage.ecriture_version.message() << "\n";

  // The store update runs on the main window's connection, once it has opened
  // and before the home screen reads the store.
  return std::make_unique<Arbrix>(demarrage.prm, desktop, [&](Sql& connexion) {
    mettre_a_jour_0914(demarrage, connexion, console);
  });
}

}  // namespace arbrix
