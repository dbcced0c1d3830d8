// PNG images: drawn where and as large as asked, loaded once, and refused
// without harm when they cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_test.h"

namespace arbrix {
namespace {

using test::ImagePdf;
using test::LecturePdf;

class Image : public test::DocumentTest {};

TEST_F(Image, DrawnAtItsPlaceAndSizeOnEveryPage) {
  DocumentPdf d;
  for (int p = 0; p < 3; ++p) {
    d.nouvelle_page();
    Statut dessinee = d.image_png(ARBRIX_LOGO, 10, 5, 7);
    EXPECT_TRUE(dessinee.ok()) << dessinee.message();
  }
  enregistrer_et_lire(d);

  std::vector<ImagePdf> images = test::images_pdf(chemin_);
  std::vector<ImagePdf> dessins;
  for (const ImagePdf& i : images) {
    if (i.type == "image") dessins.push_back(i);
  }
  ASSERT_EQ(dessins.size(), 3u);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(dessins[p].page, p + 1);
    EXPECT_EQ(dessins[p].objet, dessins[0].objet) << "one image object for every page";
    // 150 pixels over 7 mm, both ways: 544 pixels an inch, the logo's full resolution.
    EXPECT_EQ(dessins[p].largeur, 150);
    EXPECT_EQ(dessins[p].ppp_x, 544);
    EXPECT_EQ(dessins[p].ppp_y, 544);
  }

  test::PageDessinee page = test::dessiner_page(chemin_, 2);
  EXPECT_GT(page.encre_horizontale(8.5, 10, 17), 0.1) << "the logo, 5 to 12 high";
  EXPECT_EQ(page.encre_horizontale(4.5, 10, 17), 0) << "nothing above it";
  EXPECT_EQ(page.encre_horizontale(8.5, 17.5, 40), 0) << "nothing beside it";
}

TEST_F(Image, AnUnreadableImageFailsAndTheDocumentIsStillWritten) {
  const std::string logo = test::lire(ARBRIX_LOGO);
  std::string endommage = logo;
  endommage[logo.find("IDAT") + 100] ^= 0x5A;
  struct {
    const char* nom;
    std::string contenu;  // not written for the missing file
    const char* message;
  } table[] = {
      {"absent.png", "", "Impossible d'ouvrir l'image "},
      {"texte.png", "Ceci n'est pas une image.", "n'est pas une image PNG lisible"},
      {"vide.png", "", "n'est pas une image PNG lisible"},
      {"tronque.png", logo.substr(0, 1500), "n'est pas une image PNG lisible"},
      {"endommage.png", endommage, "n'est pas une image PNG lisible"},
  };
  for (const auto& c : table) {
    const std::string chemin_image = dossier_ / c.nom;
    if (std::string(c.nom) != "absent.png") test::ecrire(chemin_image, c.contenu);
    DocumentPdf d;
    d.nouvelle_page();
    EXPECT_TRUE(d.image_png(ARBRIX_LOGO, 10, 5, 7).ok()) << c.nom;
    Statut dessinee = d.image_png(chemin_image, 10, 20, 7);
    EXPECT_FALSE(dessinee.ok()) << c.nom;
    EXPECT_NE(dessinee.message().find(chemin_image), std::string::npos) << dessinee.message();
    EXPECT_NE(dessinee.message().find(c.message), std::string::npos) << dessinee.message();
    // Asked again, the same answer, from the first attempt.
    EXPECT_EQ(d.image_png(chemin_image, 10, 50, 7).message(), dessinee.message());
    // The document goes on after the failure.
    d.cellule(0, 10, "Suite");
    LecturePdf lu = enregistrer_et_lire(d);
    EXPECT_EQ(test::tous_les_mots(lu), "Suite") << c.nom;
    EXPECT_EQ(test::images_pdf(chemin_).size(), 2u) << "the good logo and its mask";
  }
}

}  // namespace
}  // namespace arbrix
