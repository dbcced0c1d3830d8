#include "cli/commandes.h"

#include <algorithm>
#include <array>

namespace arbrix::cli {

namespace {

constexpr std::array kTable = {
    &kCommandeInit,
    &kCommandeImporter,
    &kCommandeJeux,
    &kCommandePersonne,
    &kCommandeChercher,
    &kCommandeOptions,
    &kCommandeAscendance,
    &kCommandeEnfantsNaturels,
    &kCommandeControleDates,
    &kCommandeAnonymiser,
};

constexpr std::string_view kDebut =
    "Utilisation : arbrix-cli [--config FICHIER] COMMANDE [OPTIONS]\n"
    "\n"
    "Arbrix - Utilitaires de généalogie, en ligne de commande.\n"
    "\n"
    "Commandes :\n";

constexpr std::string_view kFin =
    "\n"
    "Options générales :\n"
    "  --config FICHIER  lit et écrit ce fichier de configuration au lieu de\n"
    "                    ~/Arbrix/config/arbrix.ini\n"
    "  --help            affiche cette aide\n"
    "\n"
    "« arbrix-cli COMMANDE --help » décrit chaque commande.\n"
    "\n"
    "Codes de sortie : 0 succès, 1 base de données inaccessible (ou individus refusés\n"
    "par elle pendant l'importation), 2 saisie invalide (arguments, fichier,\n"
    "configuration, personne inconnue ou aucun jeu de données actif), 3 importation\n"
    "interrompue.\n";

}  // namespace

std::span<const Commande* const> commandes() { return kTable; }

const Commande* trouver_commande(std::string_view nom) {
  for (const Commande* commande : commandes()) {
    if (commande->nom == nom) return commande;
  }
  return nullptr;
}

std::string aide_generale() {
  std::size_t largeur = 9;
  for (const Commande* commande : commandes()) largeur = std::max(largeur, commande->nom.size() + 2);
  std::string texte(kDebut);
  for (const Commande* commande : commandes()) {
    texte.append("  ").append(commande->nom);
    texte.append(largeur - commande->nom.size(), ' ');
    texte.append(commande->resume).append("\n");
  }
  return texte.append(kFin);
}

}  // namespace arbrix::cli
