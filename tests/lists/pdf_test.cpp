// The lists' page frame, read back by poppler: the header's texts and rules
// on every page, the subtitles and where the content begins.
#include "lists/pdf.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "dossier_temporaire.h"
#include "lecture_pdf.h"

namespace arbrix {
namespace {

using test::LecturePdf;
using test::MotPdf;
using test::PagePdf;

constexpr const char* kHorodatage = "14-12-2026 09:05";
using test::kTolerancePdf;

class CadrePdf : public ::testing::Test {
 protected:
  static void preparer(PDF& pdf) {
    pdf.titre = "Ascendance de Jérôme Dupont";
    pdf.horodatage = kHorodatage;
  }
  LecturePdf enregistrer_et_lire(PDF& pdf) {
    chemin_ = dossier_ / "liste.pdf";
    Statut enregistre = pdf.enregistrer(chemin_);
    EXPECT_TRUE(enregistre.ok()) << enregistre.message();
    return test::lire_pdf(chemin_);
  }

  test::DossierTest dossier_;
  std::string chemin_;
};

// The middle of "Page N", which poppler reads as two words.
double milieu_numero(const PagePdf& page) {
  std::vector<MotPdf> mots = test::mots_a_hauteur(page, 10, 1);
  const MotPdf* mot_page = test::mot(page, "Page");
  if (mot_page == nullptr) return -1;
  const MotPdf& numero = mots.back();
  return (mot_page->x + numero.x + numero.largeur) / 2;
}

TEST_F(CadrePdf, HeaderTextsInPlace) {
  struct {
    int num_page;
    double milieu;  // the cell from 188, 186 or 184 to the right margin
  } table[] = {{1, 194}, {9, 194}, {10, 193}, {99, 193}, {100, 192}, {1234, 192}};
  for (const auto& c : table) {
    PDF pdf(ARBRIX_LOGO);
    preparer(pdf);
    pdf.num_page = c.num_page;
    pdf.nouvelle_page();
    EXPECT_EQ(pdf.num_page, c.num_page + 1);
    LecturePdf lu = enregistrer_et_lire(pdf);
    ASSERT_EQ(lu.pages.size(), 1u);
    const PagePdf& page = lu.pages[0];
    EXPECT_EQ(test::ligne_a_hauteur(page, 10, 1),
              std::string("Ascendance de Jérôme Dupont ") + kHorodatage + " Page " + std::to_string(c.num_page));
    EXPECT_NEAR(milieu_numero(page), c.milieu, 0.01) << c.num_page;

    const MotPdf* titre = test::mot(page, "Ascendance");
    const MotPdf* date = test::mot(page, "14-12-2026");
    const MotPdf* mot_page = test::mot(page, "Page");
    ASSERT_TRUE(titre && date && mot_page);
    EXPECT_NEAR(titre->x, 26, 0.01);
    EXPECT_NEAR(titre->y_centre(), 10, kTolerancePdf);
    EXPECT_NEAR(titre->hauteur, 0.925 * 12 * 25.4 / 72, 0.05) << "12 pt";
    EXPECT_NEAR(date->x, 159, 0.01);
    EXPECT_NEAR(date->y_centre(), 10.5, kTolerancePdf);
    EXPECT_NEAR(date->hauteur, 0.925 * 7 * 25.4 / 72, 0.05) << "7 pt";
    EXPECT_NEAR(mot_page->hauteur, 0.925 * 11 * 25.4 / 72, 0.05) << "11 pt";
  }
}

TEST_F(CadrePdf, EveryPageOfALongListHasItsHeaderRulesAndContentBetween) {
  PDF pdf(ARBRIX_LOGO);
  preparer(pdf);
  pdf.nouvelle_page();
  pdf.police(10);
  std::string texte;
  for (int i = 1; i <= 120; ++i) texte += "Génération " + std::to_string(i) + " : Dupont, Jérôme\n";
  pdf.cellule_multiligne(0, 5, texte);
  LecturePdf lu = enregistrer_et_lire(pdf);
  ASSERT_GE(lu.pages.size(), 3u);
  EXPECT_EQ(pdf.num_page, static_cast<int>(lu.pages.size()) + 1);

  for (size_t p = 0; p < lu.pages.size(); ++p) {
    const PagePdf& page = lu.pages[p];
    EXPECT_EQ(test::ligne_a_hauteur(page, 10, 1),
              std::string("Ascendance de Jérôme Dupont ") + kHorodatage + " Page " + std::to_string(p + 1));
    // The content starts under the header, at 18, and stays above the break line.
    EXPECT_EQ(test::mots_a_hauteur(page, 20.5, kTolerancePdf).front().texte, "Génération") << "page " << p + 1;
    for (const MotPdf& m : page.mots) {
      if (m.y_centre() < 15) continue;  // the header
      EXPECT_GE(m.y, 18) << m.texte << " page " << p + 1;
      EXPECT_LE(m.y + m.hauteur, 277) << m.texte << " page " << p + 1;
    }
    test::PageDessinee dessin = test::dessiner_page(chemin_, static_cast<int>(p));
    EXPECT_GT(dessin.encre_horizontale(13, 10.5, 199.5), 0.99) << "header rule, page " << p + 1;
    EXPECT_GT(dessin.encre_horizontale(285, 10.5, 199.5), 0.99) << "footer rule, page " << p + 1;
    EXPECT_EQ(dessin.encre_horizontale(13, 201, 209), 0) << "the rules stop at the margin";
    EXPECT_GT(dessin.encre_horizontale(8.5, 10, 17), 0.1) << "logo, page " << p + 1;
  }
  size_t lignes = 0;
  for (const PagePdf& page : lu.pages) {
    for (const MotPdf& m : page.mots) lignes += m.texte == "Génération";
  }
  EXPECT_EQ(lignes, 120u) << "no line lost at the breaks";
}

TEST_F(CadrePdf, TheLogoOnEveryPageOrNoneWhenItCannotBeRead) {
  struct {
    std::string logo;
    size_t images;  // the logo and its transparency mask, for each of two pages
  } table[] = {{ARBRIX_LOGO, 4}, {"/nulle/part/a-logo.png", 0}};
  for (const auto& c : table) {
    PDF pdf(c.logo);
    preparer(pdf);
    pdf.nouvelle_page();
    pdf.nouvelle_page();
    LecturePdf lu = enregistrer_et_lire(pdf);
    ASSERT_EQ(lu.pages.size(), 2u) << c.logo;
    EXPECT_EQ(test::images_pdf(chemin_).size(), c.images) << c.logo;
    EXPECT_EQ(test::ligne_a_hauteur(lu.pages[1], 10, 1),
              std::string("Ascendance de Jérôme Dupont ") + kHorodatage + " Page 2");
  }
}

TEST_F(CadrePdf, SubtitlesFiveApartThenTheContent) {
  struct {
    std::vector<std::string> textes;
    std::vector<std::string> lignes;  // read at 20, 25, 30...: an empty text leaves its line empty
  } table[] = {
      {{}, {}},
      {{"Ascendance"}, {"Ascendance"}},
      {{"Ascendance de Jérôme", "Tous les ancêtres"}, {"Ascendance de Jérôme", "Tous les ancêtres"}},
      {{"Première", "", "Troisième"}, {"Première", "", "Troisième"}},
      // Wider than the page: the text goes on over a second line.
      {{"Avant de procéder à une nouvelle création, veillez à fermer votre programme de "
        "consultation des pdf !", "Fin"},
       {"Avant de procéder à une nouvelle création, veillez à fermer votre programme de "
        "consultation des pdf", "!", "Fin"}},
  };
  for (const auto& c : table) {
    PDF pdf(ARBRIX_LOGO);
    preparer(pdf);
    pdf.nouvelle_page();
    pdf.sous_titre(c.textes);
    const double y_contenu = 18 + 5.0 * c.lignes.size() + 2;
    EXPECT_DOUBLE_EQ(pdf.x(), 10);
    EXPECT_DOUBLE_EQ(pdf.y(), y_contenu);
    pdf.police(10);
    pdf.cellule(0, 5, "Contenu");
    LecturePdf lu = enregistrer_et_lire(pdf);
    const PagePdf& page = lu.pages[0];
    for (size_t i = 0; i < c.lignes.size(); ++i) {
      EXPECT_EQ(test::ligne_a_hauteur(page, 20 + 5.0 * i, kTolerancePdf), c.lignes[i]) << i;
      for (const MotPdf& m : test::mots_a_hauteur(page, 20 + 5.0 * i, kTolerancePdf)) {
        EXPECT_LT(m.x + m.largeur, 200) << m.texte;
      }
      std::vector<MotPdf> mots = test::mots_a_hauteur(page, 20 + 5.0 * i, kTolerancePdf);
      // The first line from 9 (its text at 10), the next ones from the left margin.
      if (!mots.empty()) {
        EXPECT_NEAR(mots.front().x, i == 0 ? 10 : 11, 0.01) << i;
      }
    }
    const MotPdf* contenu = test::mot(page, "Contenu");
    ASSERT_NE(contenu, nullptr);
    EXPECT_NEAR(contenu->y_centre(), y_contenu + 2.5, kTolerancePdf);
    EXPECT_NEAR(contenu->x, 11, 0.01);
  }
}

TEST(Horodatage, DayMonthYearHoursMinutes) {
  const std::string maintenant = horodatage_entete();
  std::smatch m;
  ASSERT_TRUE(std::regex_match(maintenant, m, std::regex(R"((\d\d)-(\d\d)-(\d{4}) (\d\d):(\d\d))"))) << maintenant;
  EXPECT_GE(std::stoi(m[1]), 1);
  EXPECT_LE(std::stoi(m[1]), 31);
  EXPECT_GE(std::stoi(m[2]), 1);
  EXPECT_LE(std::stoi(m[2]), 12);
  EXPECT_LE(std::stoi(m[4]), 23);
  EXPECT_LE(std::stoi(m[5]), 59);
  EXPECT_TRUE(std::regex_match(PDF("").horodatage, std::regex(R"(\d\d-\d\d-\d{4} \d\d:\d\d)")));
}

}  // namespace
}  // namespace arbrix
