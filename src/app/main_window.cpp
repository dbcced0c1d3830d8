// arbrix: the desktop program.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/desktop_window.h"
#include "app/lancement_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Arbrix");
  // The main window's own loop decides when the program ends.
  QApplication::setQuitOnLastWindowClosed(false);
  arbrix::installer_traduction_qt();
  arbrix::DesktopQt desktop;
  bool import_abandonne = false;
  try {
    std::unique_ptr<arbrix::Arbrix> fenetre = arbrix::lancer_arbrix(desktop, std::cout);
    if (!fenetre) return 1;
    fenetre->run();
    import_abandonne = fenetre->import_en_cours();
  } catch (const std::exception& e) {
    // A form file missing or broken beside the program.
    std::cerr << "arbrix : " << e.what() << "\n";
    desktop.message(arbrix::Desktop::Genre::Erreur, "Oooops", e.what());
    return 1;
  }
  if (import_abandonne) {
    // Quitting during an import ends the worker with the program: what it
    // wrote is committed, and static destructors must not run under it.
    std::cout.flush();
    std::fflush(nullptr);
    std::quick_exit(0);
  }
  return 0;
}
