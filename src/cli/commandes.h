#ifndef ARBRIX_CLI_COMMANDES_H_
#define ARBRIX_CLI_COMMANDES_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace arbrix::cli {

// One command of arbrix-cli. `executer` takes the arguments that follow the
// command's name (--config already applied, --help already answered) and
// returns the exit status.
struct Commande {
  int rang;                 // its place in the general help, smallest first
  std::string_view nom;
  std::string_view resume;  // its line in the general help
  std::string_view aide;    // what `arbrix-cli NOM --help` prints
  int (*executer)(std::vector<std::string> args);
};

// A command registers itself: a new command is one file that defines its
// function and, at namespace scope, one
//   const InscriptionCommande kInscription({rang, "nom", resume, aide, fonction});
// The registration (a copy of the command) happens before main() runs.
class InscriptionCommande {
 public:
  explicit InscriptionCommande(const Commande& commande);
};

// Every registered command, in the order of the general help.
std::span<const Commande> commandes();

// The command named `nom`, or nullptr.
const Commande* trouver_commande(std::string_view nom);

// The general help: usage, the commands with their summaries, the general
// options and the exit statuses.
std::string aide_generale();

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_COMMANDES_H_
