#include "util/ox_repert.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace arbrix {
namespace {

namespace fs = std::filesystem;

class CreeRep : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "cree_rep_XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    racine_ = modele;
  }
  void TearDown() override { fs::remove_all(racine_); }
  std::string racine_;
};

TEST_F(CreeRep, CreatesEveryLevelWithBackslashesAndTrailingSeparators) {
  Resultat<std::string> r = cree_rep(racine_ + "\\Arbrix\\Config\\\\");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(*r, racine_ + "/Arbrix/Config/");
  EXPECT_TRUE(fs::is_directory(racine_ + "/Arbrix/Config"));

  Resultat<std::string> encore = cree_rep(racine_ + "/Arbrix/Config");
  EXPECT_TRUE(encore.ok());
  EXPECT_EQ(*encore, *r);
}

TEST_F(CreeRep, DoubledSeparatorFailsAfterCreatingTheLevelsBeforeIt) {
  Resultat<std::string> r = cree_rep(racine_ + "/Users//ana");
  EXPECT_EQ(r.code(), Code::Saisie);
  EXPECT_EQ(r.message(), racine_ + "/Users/!!!Vide!!!");
  EXPECT_TRUE(fs::is_directory(racine_ + "/Users"));
  EXPECT_FALSE(fs::exists(racine_ + "/Users/ana"));
}

TEST_F(CreeRep, AFileInThePathMakesTheLevelBelowItFail) {
  std::ofstream(racine_ + "/fichier") << "x";
  Resultat<std::string> r = cree_rep(racine_ + "/fichier/dessous/encore");
  EXPECT_EQ(r.code(), Code::Fichier);
  EXPECT_EQ(r.message(), racine_ + "/fichier/dessous/");
}

// /proc refuses new folders to every user, root included.
TEST(CreeRepSansDisque, LevelThatCannotBeMadeEndsThePath) {
  Resultat<std::string> r = cree_rep("/proc/arbrix_essai/dessous");
  EXPECT_EQ(r.code(), Code::Fichier);
  EXPECT_NE(r.statut().numero(), 0);
  EXPECT_EQ(r.message(), "/proc/arbrix_essai/");
}

TEST(CreeRepSansDisque, EmptyAndSeparatorOnlyPaths) {
  for (const char* chemin : {"", "/", "\\\\", "//"}) {
    Resultat<std::string> r = cree_rep(chemin);
    EXPECT_EQ(r.code(), Code::Saisie) << chemin;
    EXPECT_EQ(r.message(), "!!!Vide!!!") << chemin;
  }
  Resultat<std::string> r = cree_rep("//serveur/partage");
  EXPECT_EQ(r.code(), Code::Saisie);
  EXPECT_EQ(r.message(), "/!!!Vide!!!");
}

TEST(CreeRepSansDisque, RootIsALevelThatExists) {
  Resultat<std::string> r = cree_rep("/tmp");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(*r, "/tmp/");
}

}  // namespace
}  // namespace arbrix
