// arbrix: the desktop program.
#include <QApplication>
#include <QFile>
#include <exception>
#include <filesystem>
#include <iostream>

#include "app/ligne_commande.h"
#include "gui/desktop_window.h"
#include "gui/lancement_window.h"
#include "util/version.h"

namespace {

std::vector<std::string> mots(const QStringList& arguments) {
  std::vector<std::string> liste;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    liste.push_back(QFile::encodeName(arguments[i]).toStdString());
  }
  return liste;
}

// Answers --version and --help before any window, so that they work without
// a display. Returns the exit code, or -1 when the program goes on.
int repondre_information(int argc, char** argv) {
  const arbrix::LigneCommande ligne =
      arbrix::lire_ligne_commande(std::vector<std::string>(argv + 1, argv + argc));
  switch (ligne.action) {
    case arbrix::LigneCommande::Action::Version:
      std::cout << arbrix::texte_version_arbrix() << "\n";
      return 0;
    case arbrix::LigneCommande::Action::Aide:
      std::cout << arbrix::aide_arbrix();
      return 0;
    default:
      return -1;
  }
}

// The file as the import will read it from another folder; as given when
// the current folder is gone.
std::string chemin_absolu(const std::string& fichier) {
  std::error_code ec;
  const std::filesystem::path absolu = std::filesystem::absolute(fichier, ec);
  return ec ? fichier : absolu.lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
  if (const int fin = repondre_information(argc, argv); fin >= 0) return fin;
  QApplication application(argc, argv);
  QApplication::setApplicationName("Arbrix");
  // Ties the windows to the menu entry (icon, name) in the desktop.
  QApplication::setDesktopFileName("org.arbrix.Arbrix");
  QApplication::setApplicationVersion(arbrix::kVersionProgramme);
  // Qt has taken its own options (-platform, -style...) off the line.
  const arbrix::LigneCommande ligne = arbrix::lire_ligne_commande(mots(QApplication::arguments()));
  if (ligne.action == arbrix::LigneCommande::Action::Erreur) {
    std::cerr << "arbrix : " << ligne.erreur << "\n\n" << arbrix::aide_arbrix();
    return 2;
  }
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
    if (ligne.fichier) fenetre->proposer_import(chemin_absolu(*ligne.fichier));
    return QApplication::exec();
  } catch (const std::exception& e) {
    // A form file missing or broken among the program's data.
    std::cerr << "arbrix : " << e.what() << "\n";
    desktop.message(arbrix::Desktop::Genre::Erreur, "Oooops", e.what());
    return 1;
  }
}
