#include "app/ligne_commande.h"

#include <algorithm>

#include "util/version.h"

namespace arbrix {

namespace {

LigneCommande erreur(std::string texte) {
  LigneCommande ligne;
  ligne.action = LigneCommande::Action::Erreur;
  ligne.erreur = std::move(texte);
  return ligne;
}

// --version and --help are answered whatever else is on the line, as long
// as they come before "--".
std::optional<LigneCommande::Action> demande_d_information(const std::vector<std::string>& arguments) {
  const auto fin_options = std::find(arguments.begin(), arguments.end(), "--");
  for (auto mot = arguments.begin(); mot != fin_options; ++mot) {
    if (*mot == "--version") return LigneCommande::Action::Version;
    if (*mot == "--help") return LigneCommande::Action::Aide;
  }
  return std::nullopt;
}

}  // namespace

LigneCommande lire_ligne_commande(const std::vector<std::string>& arguments) {
  if (const auto information = demande_d_information(arguments)) {
    LigneCommande ligne;
    ligne.action = *information;
    return ligne;
  }
  LigneCommande ligne;
  bool options_finies = false;
  for (const std::string& mot : arguments) {
    if (!options_finies && mot == "--") {
      options_finies = true;
    } else if (!options_finies && mot.size() > 1 && mot[0] == '-') {
      return erreur("Option inconnue : " + mot);
    } else if (mot.empty()) {
      return erreur("Le nom de fichier donné est vide.");
    } else if (ligne.fichier) {
      return erreur("Un seul fichier GEDCOM peut être donné (" + *ligne.fichier + ", " + mot + ").");
    } else {
      ligne.fichier = mot;
    }
  }
  return ligne;
}

std::string texte_version_arbrix() { return std::string("arbrix ") + kVersionProgramme; }

std::string aide_arbrix() {
  return "Utilisation : arbrix [FICHIER]\n"
         "\n"
         "Arbrix - Utilitaires de généalogie.\n"
         "\n"
         "Avec un FICHIER GEDCOM (.ged) ou une archive GEDZIP (.gdz), Arbrix ouvre\n"
         "l'écran d'importation avec ce fichier choisi.\n"
         "\n"
         "Options :\n"
         "  --version  affiche la version\n"
         "  --help     affiche cette aide\n";
}

}  // namespace arbrix
