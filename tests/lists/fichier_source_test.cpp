// What an export may write over: never the GEDCOM file a dataset was
// imported from, whatever path names it; an existing file is told apart from
// a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dossier_temporaire.h"
#include "lists/fichier_source.h"

namespace arbrix {
namespace {

namespace fs = std::filesystem;
using test::DossierTest;

constexpr const char* kMsgWillis =
    "Le fichier willis.ged est le fichier GEDCOM importé dans le jeu de données « Willis » : la copie "
    "anonymisée ne peut pas le remplacer.\nChoisissez un autre nom.";

// Two datasets imported from two files of one folder, the second from
// willis.ged.
class FichierSource : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dossier_ / "arbres");
    test::ecrire(dossier_ / "arbres/autre.ged", "0 HEAD\n0 TRLR\n");
    test::ecrire(willis_, "0 HEAD\n1 CHAR ANSEL\n0 TRLR\n");
    sources_ = {{1, "Autre", dossier_ / "arbres/autre.ged"}, {2, "Willis", willis_}};
  }

  DossierTest dossier_;
  const std::string willis_ = dossier_ / "arbres/willis.ged";
  std::vector<SourceJeu> sources_;
};

TEST_F(FichierSource, EveryPathToTheImportedFileIsRefused) {
  fs::create_symlink(willis_, dossier_ / "lien.ged");
  fs::create_hard_link(willis_, dossier_ / "willis.ged");
  fs::create_directories(dossier_ / "ailleurs");
  for (const std::string& cible : {willis_, dossier_ / "arbres/./willis.ged", dossier_ / "ailleurs/../arbres/willis.ged",
                                   dossier_ / "lien.ged", dossier_ / "willis.ged"}) {
    const Statut refus = refuser_fichier_source(cible, sources_);
    EXPECT_EQ(refus.code(), Code::Saisie) << cible;
    EXPECT_EQ(refus.titre(), "Oooops...") << cible;
    if (fs::path(cible).filename() == "willis.ged") {
      EXPECT_EQ(refus.message(), kMsgWillis) << cible;
    }
  }
  EXPECT_EQ(refuser_fichier_source(dossier_ / "lien.ged", sources_).message(),
            msg_fichier_source("lien.ged", "Willis"));
}

// A source reached through a link of its own is the file the link leads to.
TEST_F(FichierSource, ASourceRecordedThroughALinkIsTheFileItself) {
  fs::create_symlink(willis_, dossier_ / "lien.ged");
  EXPECT_EQ(refuser_fichier_source(willis_, {{3, "Par un lien", dossier_ / "lien.ged"}}).message(),
            msg_fichier_source("willis.ged", "Par un lien"));
}

TEST_F(FichierSource, OtherFilesAreNotSources) {
  fs::copy_file(willis_, dossier_ / "copie.ged");  // the same bytes, another file
  fs::create_symlink(dossier_ / "absent.ged", dossier_ / "lien_mort.ged");
  sources_.push_back({3, "Disparu", dossier_ / "disparu.ged"});
  for (const std::string& cible : {dossier_ / "copie.ged", dossier_ / "nouveau.ged", dossier_ / "lien_mort.ged",
                                   dossier_ / "disparu.ged", dossier_ / "arbres/willis.ged/x.ged"}) {
    EXPECT_TRUE(refuser_fichier_source(cible, sources_).ok()) << cible;
  }
  EXPECT_TRUE(refuser_fichier_source(willis_, {}).ok());
}

TEST_F(FichierSource, WhatStandsAtTheTarget) {
  fs::create_symlink(willis_, dossier_ / "lien.ged");
  fs::create_symlink(dossier_ / "absent.ged", dossier_ / "lien_mort.ged");
  fs::create_directories(dossier_ / "dossier.ged");
  fs::create_directory_symlink(dossier_ / "dossier.ged", dossier_ / "lien_dossier.ged");
  struct Cas {
    std::string cible;
    bool existant;
  };
  for (const Cas& c : {Cas{dossier_ / "nouveau.ged", false}, Cas{willis_, true}, Cas{dossier_ / "lien.ged", true},
                       Cas{dossier_ / "lien_mort.ged", true}}) {
    const Resultat<bool> existant = fichier_existant(c.cible);
    ASSERT_TRUE(existant.ok()) << c.cible;
    EXPECT_EQ(*existant, c.existant) << c.cible;
  }
  for (const std::string& cible : {dossier_ / "dossier.ged", dossier_ / "lien_dossier.ged"}) {
    const Resultat<bool> existant = fichier_existant(cible);
    EXPECT_EQ(existant.code(), Code::Saisie) << cible;
    EXPECT_EQ(existant.statut().titre(), "Oooops...");
    EXPECT_EQ(existant.message(), "Le nom de fichier n'est pas valide...");
  }
}

TEST(FichierARemplacer, TheQuestionNamesTheFile) {
  EXPECT_EQ(msg_remplacer_fichier("arbre.ged"),
            "Le fichier arbre.ged existe déjà dans ce dossier.\nVoulez-vous le remplacer par la copie anonymisée ?");
  EXPECT_STREQ(kTitreRemplacerFichier, "Remplacer le fichier ?");
}

}  // namespace
}  // namespace arbrix
