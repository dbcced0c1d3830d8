// arbrix: the desktop program.
#include <QApplication>
#include <exception>
#include <iostream>

#include "gui/desktop_window.h"
#include "gui/lancement_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Arbrix");
  // The main window's own loop decides when the program ends.
  QApplication::setQuitOnLastWindowClosed(false);
  arbrix::installer_traduction_qt();
  arbrix::DesktopQt desktop;
  try {
    std::unique_ptr<arbrix::Arbrix> fenetre = arbrix::lancer_arbrix(desktop, std::cout);
    if (!fenetre) return 1;
    fenetre->run();
  } catch (const std::exception& e) {
    // A form file missing or broken beside the program.
    std::cerr << "arbrix : " << e.what() << "\n";
    desktop.message(arbrix::Desktop::Genre::Erreur, "Oooops", e.what());
    return 1;
  }
  return 0;
}
