// arbrix: the desktop program.
#include <QApplication>
#include <exception>
#include <iostream>

#include "gui/desktop_window.h"
#include "gui/lancement_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Arbrix");
  // The main window decides when the program ends (quitte), not the last
  // window closed.
  QApplication::setQuitOnLastWindowClosed(false);
  arbrix::installer_traduction_qt();
  arbrix::DesktopQt desktop;
  try {
    std::unique_ptr<arbrix::Arbrix> fenetre = arbrix::lancer_arbrix(desktop, std::cout);
    if (!fenetre) return 1;
    QObject::connect(fenetre.get(), &arbrix::Arbrix::quitte, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    fenetre->montrer();
    return QApplication::exec();
  } catch (const std::exception& e) {
    // A form file missing or broken beside the program.
    std::cerr << "arbrix : " << e.what() << "\n";
    desktop.message(arbrix::Desktop::Genre::Erreur, "Oooops", e.what());
    return 1;
  }
}
