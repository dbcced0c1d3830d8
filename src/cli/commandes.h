#ifndef ARBRIX_CLI_COMMANDES_H_
#define ARBRIX_CLI_COMMANDES_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace arbrix::cli {

// One command of arbrix-cli. `executer` takes the arguments that follow the
// command's name (--config already applied, --help already answered) and
// returns the exit status. A new command is a file that defines its Commande
// and one line of the table in commandes.cpp.
struct Commande {
  std::string_view nom;
  std::string_view resume;  // its line in the general help
  std::string_view aide;    // what `arbrix-cli NOM --help` prints
  int (*executer)(std::vector<std::string> args);
};

extern const Commande kCommandeInit;
extern const Commande kCommandeImporter;
extern const Commande kCommandeJeux;
extern const Commande kCommandePersonne;
extern const Commande kCommandeChercher;
extern const Commande kCommandeOptions;
extern const Commande kCommandeAscendance;
extern const Commande kCommandeEnfantsNaturels;
extern const Commande kCommandeControleDates;
extern const Commande kCommandeAnonymiser;

// Every command, in the order of the general help.
std::span<const Commande* const> commandes();

// The command named `nom`, or nullptr.
const Commande* trouver_commande(std::string_view nom);

// The general help: usage, the commands with their summaries, the general
// options and the exit statuses.
std::string aide_generale();

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_COMMANDES_H_
