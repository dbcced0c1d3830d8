// arbrix-cli: the core of Arbrix from a terminal.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "util/version.h"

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
  if (!reste.empty() && reste[0] == "--version") {
    std::cout << "arbrix-cli " << arbrix::kVersionProgramme << "\n";
    return kSucces;
  }
  if (reste.empty() || reste[0] == "--help") {
    std::cout << aide_generale();
    return reste.empty() ? kSaisieInvalide : kSucces;
  }
  const Commande* commande = trouver_commande(reste[0]);
  if (commande == nullptr) {
    std::cerr << "Commande inconnue : " << reste[0] << "\n\n" << aide_generale();
    return kSaisieInvalide;
  }
  reste.erase(reste.begin());
  if (std::find(reste.begin(), reste.end(), "--help") != reste.end()) {
    std::cout << commande->aide;
    return kSucces;
  }
  return commande->executer(std::move(reste));
}
