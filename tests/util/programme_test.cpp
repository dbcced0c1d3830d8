#include "util/programme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dossier_temporaire.h"

namespace arbrix {
namespace {

namespace fs = std::filesystem;

void creer(const std::string& chemin) {
  fs::create_directories(fs::path(chemin).parent_path());
  std::ofstream(chemin) << "x";
}

// An installed prefix is laid out as Debian's /usr: bin/, lib/arbrix/ for
// the helpers, share/arbrix/ for the forms and images.
TEST(DossierDesDonnees, FoundBesideTheProgramThenInTheInstalledPrefix) {
  struct Cas {
    const char* nom;
    std::vector<std::string> fichiers;  // relative to the temporary prefix
    std::string programme;              // the program's folder
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"build tree", {"build/a-logo.png", "build/arbrix.ui"}, "build", "build/"},
      {"installed, from bin", {"share/arbrix/a-logo.png"}, "bin", "share/arbrix/"},
      {"installed, from the helpers' folder", {"share/arbrix/a-logo.png"}, "lib/arbrix",
       "share/arbrix/"},
      {"beside the program wins", {"bin/a-logo.png", "share/arbrix/a-logo.png"}, "bin", "bin/"},
      {"a data folder without the logo is not taken", {"share/arbrix/arbrix.ui"}, "bin", "bin/"},
      {"nothing anywhere: the program's folder", {}, "bin", "bin/"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::DossierTest prefixe;
    fs::create_directories(prefixe / c.programme);
    for (const std::string& fichier : c.fichiers) creer(prefixe / fichier);
    EXPECT_EQ(dossier_des_donnees(prefixe / c.programme), prefixe / c.attendu);
  }
}

TEST(DossierDesDonnees, NoProgramFolderGivesNothing) { EXPECT_EQ(dossier_des_donnees(""), ""); }

TEST(DossierDesDonnees, TheRunningProgramFindsItsOwnFolder) {
  const std::string dossier = dossier_du_programme();
  ASSERT_FALSE(dossier.empty());
  EXPECT_EQ(dossier.back(), '/');
  EXPECT_TRUE(fs::exists(dossier + "test_util"));
}

TEST(CheminAuxiliaire, BesideTheProgramElseInTheHelpersFolder) {
  struct Cas {
    const char* nom;
    std::vector<std::string> fichiers;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"build tree", {"bin/arbrix_suppr"}, "bin/arbrix_suppr"},
      {"installed", {"lib/arbrix/arbrix_suppr"}, "lib/arbrix/arbrix_suppr"},
      {"both: beside wins", {"bin/arbrix_suppr", "lib/arbrix/arbrix_suppr"}, "bin/arbrix_suppr"},
      {"missing: named beside the program", {}, "bin/arbrix_suppr"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::DossierTest prefixe;
    fs::create_directories(prefixe / "bin");
    for (const std::string& fichier : c.fichiers) creer(prefixe / fichier);
    EXPECT_EQ(chemin_auxiliaire(prefixe / "bin", "arbrix_suppr"), prefixe / c.attendu);
  }
}

}  // namespace
}  // namespace arbrix
