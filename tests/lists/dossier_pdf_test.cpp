// The PDF folder's paths and the check that a list's document can be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dossier_temporaire.h"
#include "lists/dossier_pdf.h"

namespace arbrix {
namespace {

namespace fs = std::filesystem;
using test::DossierTest;

TEST(CheminDans, JoinsTheFolderWithOneSeparator) {
  struct Cas {
    std::string dossier, attendu;
  };
  for (const Cas& c : {Cas{"/a/pdf/", "/a/pdf/L.pdf"}, Cas{"/a/pdf", "/a/pdf/L.pdf"},
                       Cas{"C:\\pdf\\", "C:\\pdf\\L.pdf"}, Cas{"", "L.pdf"}}) {
    EXPECT_EQ(chemin_dans(c.dossier, "L.pdf"), c.attendu) << c.dossier;
  }
}

TEST(FichierDispo, AMissingFileIsWritableAndNotLeftBehind) {
  DossierTest dossier;
  EXPECT_TRUE(fichier_dispo(dossier / "Liste.pdf"));
  EXPECT_FALSE(fs::exists(dossier / "Liste.pdf"));
}

TEST(FichierDispo, AnExistingDocumentIsKeptAsItIs) {
  DossierTest dossier;
  test::ecrire(dossier / "Liste.pdf", "la liste précédente");
  EXPECT_TRUE(fichier_dispo(dossier / "Liste.pdf"));
  EXPECT_EQ(test::lire(dossier / "Liste.pdf"), "la liste précédente");
}

TEST(FichierDispo, RefusesWhatCannotBeWritten) {
  DossierTest dossier;
  fs::create_directory(dossier / "Liste.pdf");
  EXPECT_FALSE(fichier_dispo(dossier / "Liste.pdf")) << "a folder in the document's place";
  EXPECT_FALSE(fichier_dispo(dossier / "absent/Liste.pdf")) << "a missing folder";
  EXPECT_FALSE(fichier_dispo("")) << "no path";
}

}  // namespace
}  // namespace arbrix
