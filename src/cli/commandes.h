#ifndef ARBRIX_CLI_COMMANDES_H_
#define ARBRIX_CLI_COMMANDES_H_

#include <string>
#include <vector>

namespace arbrix::cli {

// The commands of arbrix-cli. Each takes the arguments that follow its name
// (without --config, already applied) and returns the exit status.

// init --sqlite DOSSIER | --mysql HÔTE BASE UTILISATEUR, [--pdf DOSSIER]
// [--remplacer]: the configuration of the set-up wizard, then the first start.
int commande_init(std::vector<std::string> args);

// importer FICHIER.ged --description TEXTE [--active].
int commande_importer(std::vector<std::string> args);

// jeux: one line per dataset.
int commande_jeux(std::vector<std::string> args);

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_COMMANDES_H_
