// The documents of a creation, written aside and published together.
#include "lists/documents_en_attente.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "dossier_temporaire.h"

namespace arbrix {
namespace {

namespace fs = std::filesystem;

// Every entry of a folder (hidden ones too): a file's content, "<dossier>"
// for a folder.
std::map<std::string, std::string> entrees(const std::string& dossier) {
  std::map<std::string, std::string> vues;
  for (const auto& entree : fs::directory_iterator(dossier)) {
    vues[entree.path().filename().string()] =
        entree.is_directory() ? "<dossier>" : test::lire(entree.path().string());
  }
  return vues;
}

void ecrire(const std::string& chemin, const std::string& contenu) {
  std::ofstream(chemin, std::ios::binary) << contenu;
}

TEST(DocumentsEnAttente, InvisiblesJusquALaPublicationPuisEnPlace) {
  test::DossierTest dossier;
  ecrire(dossier / "A.pdf", "ancien A");
  ecrire(dossier / "Autre.txt", "autre");
  {
    DocumentsEnAttente en_attente;
    ASSERT_TRUE(en_attente.ouvrir(dossier.chemin() + "/").ok());
    ecrire(en_attente.a_ecrire(dossier / "A.pdf"), "nouveau A");
    ecrire(en_attente.a_ecrire(dossier / "B.pdf"), "nouveau B");
    EXPECT_EQ(test::lire(dossier / "A.pdf"), "ancien A");
    EXPECT_FALSE(fs::exists(dossier / "B.pdf"));
    ASSERT_TRUE(en_attente.publier().ok());
    EXPECT_EQ(en_attente.publies(), (std::vector<std::string>{dossier / "A.pdf", dossier / "B.pdf"}));
  }
  EXPECT_EQ(entrees(dossier.chemin()), (std::map<std::string, std::string>{
                                           {"A.pdf", "nouveau A"}, {"B.pdf", "nouveau B"}, {"Autre.txt", "autre"}}));
}

TEST(DocumentsEnAttente, AbandonnesIlsNeLaissentRien) {
  test::DossierTest dossier;
  ecrire(dossier / "A.pdf", "ancien A");
  {
    DocumentsEnAttente en_attente;
    ASSERT_TRUE(en_attente.ouvrir(dossier.chemin()).ok());
    ecrire(en_attente.a_ecrire(dossier / "A.pdf"), "nouveau A");
  }
  EXPECT_EQ(entrees(dossier.chemin()), (std::map<std::string, std::string>{{"A.pdf", "ancien A"}}));

  DocumentsEnAttente sans_dossier;
  const Statut refus = sans_dossier.ouvrir(dossier / "absent/");
  EXPECT_EQ(refus.code(), Code::Fichier);
  EXPECT_NE(refus.message().find(dossier / "absent/"), std::string::npos) << refus.message();
}

// A document that cannot take its name (a folder holds it): those before it
// have theirs, the failure names it, those after are dropped.
TEST(DocumentsEnAttente, UnePublicationInterrompueLeDit) {
  test::DossierTest dossier;
  fs::create_directories(dossier / "B.pdf/occupe");
  DocumentsEnAttente en_attente;
  ASSERT_TRUE(en_attente.ouvrir(dossier.chemin()).ok());
  for (const char* nom : {"A.pdf", "B.pdf", "C.pdf"}) ecrire(en_attente.a_ecrire(dossier / nom), nom);
  const Statut fin = en_attente.publier();
  EXPECT_EQ(fin.code(), Code::Fichier);
  EXPECT_NE(fin.message().find(dossier / "B.pdf"), std::string::npos) << fin.message();
  EXPECT_EQ(en_attente.publies(), std::vector<std::string>{dossier / "A.pdf"});
  EXPECT_EQ(entrees(dossier.chemin()),
            (std::map<std::string, std::string>{{"A.pdf", "A.pdf"}, {"B.pdf", "<dossier>"}}));
}

}  // namespace
}  // namespace arbrix
