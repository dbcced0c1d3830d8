#include "app/accueil.h"

#include <gtest/gtest.h>

namespace arbrix {
namespace {

TEST(MessageAccueil, AgreesWithTheNumberOfOtherDatasets) {
  const std::pair<int, const char*> cas[] = {
      {0,
       "Aucune Base de Données n'a encore été importée...\n\nCommencez par importer un fichier "
       "GEDCOM au moyen du bouton ci-dessous."},
      {1, "Une seule Base de Données a été importée."},
      {2, "Il y a 1 autre Jeu de Données disponible."},
      {3, "Il y a 2 autres Jeux de Données disponibles."},
      {5, "Il y a 4 autres Jeux de Données disponibles."},
      {12, "Il y a 11 autres Jeux de Données disponibles."},
  };
  for (const auto& [nbr, attendu] : cas) EXPECT_EQ(message_accueil(nbr), attendu) << nbr;
}

}  // namespace
}  // namespace arbrix
