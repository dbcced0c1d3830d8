// arbrix-cli: the core of Arbrix from a terminal.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/aide.h"
#include "cli/arguments.h"
#include "cli/commandes.h"

using namespace arbrix::cli;

int main(int argc, char** argv) {
  Arguments args(std::vector<std::string>(argv + 1, argv + argc));
  if (auto config = args.prendre("--config", 1)) {
    if (!args.erreur().empty()) {
      std::cerr << args.erreur() << "\n";
      return kSaisieInvalide;
    }
    setenv("ARBRIX_CONFIG", (*config)[0].c_str(), 1);
  }
  std::vector<std::string> reste = args.positionnels();  // options stay for the command
  if (reste.empty() || reste[0] == "--help") {
    std::cout << kAideGenerale;
    return reste.empty() ? kSaisieInvalide : kSucces;
  }
  const std::string commande = reste[0];
  reste.erase(reste.begin());
  if (commande == "init") return commande_init(std::move(reste));
  if (commande == "importer") return commande_importer(std::move(reste));
  if (commande == "jeux") return commande_jeux(std::move(reste));
  std::cerr << "Commande inconnue : " << commande << "\n\n" << kAideGenerale;
  return kSaisieInvalide;
}
