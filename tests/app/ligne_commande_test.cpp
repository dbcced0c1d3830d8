#include "app/ligne_commande.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace arbrix {
namespace {

using Action = LigneCommande::Action;

TEST(LigneCommande, ReadsTheDesktopProgramsArguments) {
  struct Cas {
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::string> fichier;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {{}, Action::Lancer, std::nullopt, ""},
      {{"famille.ged"}, Action::Lancer, "famille.ged", ""},
      {{"/chemin/avec espace/Famille Dupont.GED"}, Action::Lancer,
       "/chemin/avec espace/Famille Dupont.GED", ""},
      {{"--version"}, Action::Version, std::nullopt, ""},
      {{"famille.ged", "--help"}, Action::Aide, std::nullopt, ""},
      {{"--inconnue", "--version"}, Action::Version, std::nullopt, ""},
      // After "--", a word starting with "-" is a file, and --version too.
      {{"--", "-famille.ged"}, Action::Lancer, "-famille.ged", ""},
      {{"--", "--version"}, Action::Lancer, "--version", ""},
      // A lone "-" is a file name (refused later for its extension).
      {{"-"}, Action::Lancer, "-", ""},
      {{"-x"}, Action::Erreur, std::nullopt, "Option inconnue : -x"},
      {{"--fichier=a.ged"}, Action::Erreur, std::nullopt, "Option inconnue : --fichier=a.ged"},
      {{"a.ged", "b.ged"}, Action::Erreur, std::nullopt,
       "Un seul fichier GEDCOM peut être donné (a.ged, b.ged)."},
      {{""}, Action::Erreur, std::nullopt, "Le nom de fichier donné est vide."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const LigneCommande ligne = lire_ligne_commande(c.arguments);
    EXPECT_EQ(ligne.action, c.action);
    EXPECT_EQ(ligne.fichier, c.fichier);
    EXPECT_EQ(ligne.erreur, c.erreur);
  }
}

TEST(LigneCommande, VersionAndHelpTexts) {
  EXPECT_EQ(texte_version_arbrix(), "arbrix 0.9.15");
  const std::string aide = aide_arbrix();
  EXPECT_EQ(aide.rfind("Utilisation : arbrix [FICHIER]\n", 0), 0u);
  EXPECT_NE(aide.find("--version"), std::string::npos);
}

}  // namespace
}  // namespace arbrix
