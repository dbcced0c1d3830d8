/*
 * Builds the home screen's message, with its wording set by how many datasets exist.
 */
#include "app/accueil.h"

namespace arbrix {

std::string message_accueil(int nbr_bd) {
  if (nbr_bd <= 0) {
    return "Aucune Base de Données n'a encore été importée...\n\n"
           "Commencez par importer un fichier GEDCOM au moyen du bouton ci-dessous.";
  }
  if (nbr_bd == 1) return "Une seule Base de Données a été importée.";
  // With 3 datasets, N is 2 and the plural forms apply. With 2, N is 1 and the text stays
  // singular.
  const bool pluriel = nbr_bd > 2;
  const std::string s = pluriel ? "s" : "";
  const std::string x = pluriel ? "x" : "";
  return "Il y a " + std::to_string(nbr_bd - 1) + " autre" + s + " Jeu" + x +
         " de Données disponible" + s + ".";
}

}  // namespace arbrix
