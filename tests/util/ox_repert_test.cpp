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
  ResultatRep r = cree_rep(racine_ + "\\Arbrix\\Config\\\\");
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.chemin, racine_ + "/Arbrix/Config/");
  EXPECT_TRUE(fs::is_directory(racine_ + "/Arbrix/Config"));

  ResultatRep encore = cree_rep(racine_ + "/Arbrix/Config");
  EXPECT_EQ(encore.statut, 1);
  EXPECT_EQ(encore.chemin, r.chemin);
}

TEST_F(CreeRep, DoubledSeparatorFailsAfterCreatingTheLevelsBeforeIt) {
  ResultatRep r = cree_rep(racine_ + "/Users//ana");
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.chemin, racine_ + "/Users/!!!Vide!!!");
  EXPECT_TRUE(fs::is_directory(racine_ + "/Users"));
  EXPECT_FALSE(fs::exists(racine_ + "/Users/ana"));
}

TEST_F(CreeRep, AFileInThePathMakesTheLevelBelowItFail) {
  std::ofstream(racine_ + "/fichier") << "x";
  ResultatRep r = cree_rep(racine_ + "/fichier/dessous/encore");
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.chemin, racine_ + "/fichier/dessous/");
}

// /proc refuses new folders to every user, root included.
TEST(CreeRepSansDisque, LevelThatCannotBeMadeEndsThePath) {
  ResultatRep r = cree_rep("/proc/arbrix_essai/dessous");
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.chemin, "/proc/arbrix_essai/");
}

TEST(CreeRepSansDisque, EmptyAndSeparatorOnlyPaths) {
  for (const char* chemin : {"", "/", "\\\\", "//"}) {
    ResultatRep r = cree_rep(chemin);
    EXPECT_EQ(r.statut, 0) << chemin;
    EXPECT_EQ(r.chemin, "!!!Vide!!!") << chemin;
  }
  ResultatRep r = cree_rep("//serveur/partage");
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.chemin, "/!!!Vide!!!");
}

TEST(CreeRepSansDisque, RootIsALevelThatExists) {
  ResultatRep r = cree_rep("/tmp");
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.chemin, "/tmp/");
}

}  // namespace
}  // namespace arbrix
