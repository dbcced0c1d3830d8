#ifndef ARBRIX_APP_LIGNE_COMMANDE_H_
#define ARBRIX_APP_LIGNE_COMMANDE_H_

#include <optional>
#include <string>
#include <vector>

namespace arbrix {

// What the desktop program is asked on its command line (the program's name
// left out): `arbrix [FICHIER]`, as a file manager or the menu entry
// (Exec=arbrix %f) runs it, or `arbrix --version` / `--help`.
struct LigneCommande {
  enum class Action { Lancer, Version, Aide, Erreur };
  Action action = Action::Lancer;
  // Lancer: the file to open on the import screen, as given.
  std::optional<std::string> fichier;
  // Erreur: what is wrong, one line.
  std::string erreur;
};

// Reads the arguments: "--version" and "--help" win over anything else; any
// other word starting with "-" is an unknown option, unless it comes after
// "--"; at most one file. An empty word is refused as a file.
LigneCommande lire_ligne_commande(const std::vector<std::string>& arguments);

// "arbrix 0.9.15": the answer to --version.
std::string texte_version_arbrix();
// The answer to --help.
std::string aide_arbrix();

}  // namespace arbrix

#endif  // ARBRIX_APP_LIGNE_COMMANDE_H_
