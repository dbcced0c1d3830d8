// Wrapped text on Helvetica's real widths, read back by poppler.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "document_test.h"

namespace arbrix {
namespace {

using test::LecturePdf;
using test::MotPdf;

constexpr const char* kPhrase =
    "Jean-Baptiste Dupont, né le 17 février 1890 à Saint-Étienne-de-Saint-Geoirs, épousa en "
    "premières noces Marie-Françoise Œillet, fille de l'aubergiste du bourg ; ils eurent huit "
    "enfants, dont trois moururent en bas âge, et s'établirent à Besançon vers 1925.";

// The words of a page grouped by line (rounded centre), top to bottom.
std::map<long, std::vector<MotPdf>> lignes(const test::PagePdf& page) {
  std::map<long, std::vector<MotPdf>> par_ligne;
  for (const MotPdf& m : page.mots) par_ligne[std::lround(m.y_centre())].push_back(m);
  return par_ligne;
}

class Multiligne : public test::DocumentTest {};

TEST_F(Multiligne, WrapsWithinTheWidthWithoutLosingAWord) {
  struct {
    double x, largeur;
  } table[] = {{30, 80}, {40, 65}, {10, 0}, {120, 0}};  // 0: up to the right margin
  for (const auto& c : table) {
    DocumentPdf d;
    d.police(11);
    d.nouvelle_page();
    d.position(c.x, 40);
    d.cellule_multiligne(c.largeur, 6, kPhrase);
    const double droite = (c.largeur > 0 ? c.x + c.largeur : 200) - 1;
    LecturePdf lu = enregistrer_et_lire(d);
    ASSERT_EQ(lu.pages.size(), 1u);
    EXPECT_EQ(test::tous_les_mots(lu), kPhrase) << "every word, in order";

    auto par_ligne = lignes(lu.pages[0]);
    EXPECT_GT(par_ligne.size(), 1u);
    double espace = d.largeur_texte(" ");
    for (auto it = par_ligne.begin(); it != par_ligne.end(); ++it) {
      const std::vector<MotPdf>& ligne = it->second;
      EXPECT_NEAR(ligne.front().x, c.x + 1, 0.01);
      EXPECT_LE(ligne.back().x + ligne.back().largeur, droite + 0.01) << ligne.back().texte;
      // Greedy: the next line's first word would not have fitted.
      auto suivante = std::next(it);
      if (suivante != par_ligne.end()) {
        EXPECT_GT(ligne.back().x + ligne.back().largeur + espace + suivante->second.front().largeur, droite)
            << suivante->second.front().texte;
      }
    }
    EXPECT_DOUBLE_EQ(d.x(), 10);
    EXPECT_DOUBLE_EQ(d.y(), 40 + 6.0 * par_ligne.size());
  }
}

TEST_F(Multiligne, LinesCutAtLineBreaksAndInsideLongWords) {
  struct {
    const char* texte;
    double largeur;
    std::vector<std::string> lignes;  // each line's text, empty lines included
  } table[] = {
      {"Première ligne\n\nTroisième", 100, {"Première ligne", "", "Troisième"}},
      {"Fin de ligne\n", 100, {"Fin de ligne"}},
      {"", 100, {""}},
  };
  for (const auto& c : table) {
    DocumentPdf d;
    d.nouvelle_page();
    d.position(20, 50);
    d.cellule_multiligne(c.largeur, 5, c.texte);
    LecturePdf lu = enregistrer_et_lire(d);
    for (size_t i = 0; i < c.lignes.size(); ++i) {
      EXPECT_EQ(test::ligne_a_hauteur(lu.pages[0], 52.5 + 5 * i), c.lignes[i]) << c.texte << " line " << i;
    }
    EXPECT_DOUBLE_EQ(d.y(), 50 + 5.0 * c.lignes.size()) << c.texte;
  }
}

TEST_F(Multiligne, AWordLongerThanTheWidthIsCutInside) {
  const std::string mot = "Anticonstitutionnellement";
  DocumentPdf d;
  d.nouvelle_page();
  d.position(20, 50);
  d.cellule_multiligne(20, 5, "Le " + mot + " fin");
  LecturePdf lu = enregistrer_et_lire(d);
  std::string recompose;
  auto par_ligne = lignes(lu.pages[0]);
  for (const auto& [y, ligne] : par_ligne) {
    EXPECT_LE(ligne.back().x + ligne.back().largeur, 39.01);
    if (ligne.front().texte != "Le" && ligne.front().texte != "fin") recompose += ligne.front().texte;
  }
  EXPECT_GT(par_ligne.size(), 3u);
  EXPECT_EQ(recompose, mot);
}

TEST_F(Multiligne, ABlockGoesOnOnTheNextPageAtTheSameX) {
  DocumentPdf d;
  d.nouvelle_page();
  d.position(30, 250);
  std::string texte;
  for (int i = 1; i <= 12; ++i) texte += "Ligne" + std::to_string(i) + "\n";
  d.cellule_multiligne(100, 5, texte);
  LecturePdf lu = enregistrer_et_lire(d);
  ASSERT_EQ(lu.pages.size(), 2u);
  // 250 to 275 holds five lines; the sixth would end past 277.
  EXPECT_EQ(test::ligne_a_hauteur(lu.pages[0], 272.5), "Ligne5");
  const MotPdf* sixieme = test::mot(lu.pages[1], "Ligne6");
  ASSERT_NE(sixieme, nullptr);
  EXPECT_NEAR(sixieme->x, 31, 0.01);
  EXPECT_NEAR(sixieme->y_centre(), 12.5, 0.3);
  EXPECT_EQ(test::tous_les_mots(lu), "Ligne1 Ligne2 Ligne3 Ligne4 Ligne5 Ligne6 Ligne7 Ligne8 Ligne9 "
                                     "Ligne10 Ligne11 Ligne12");
  EXPECT_DOUBLE_EQ(d.x(), 10);
  EXPECT_DOUBLE_EQ(d.y(), 10 + 5 * 7);
}

}  // namespace
}  // namespace arbrix

namespace arbrix {
namespace {

class TenirEnsemble : public test::DocumentTest {};

// A block that would pass the break line begins the next page at the same x;
// one that fits stays; one higher than a page, where the page's content
// begins, starts there and goes on (no empty page).
TEST_F(TenirEnsemble, UnBlocQuiNeTientPasCommenceLaPageSuivante) {
  struct {
    double y;
    int lignes;
    std::size_t pages;
    double y_premiere;  // where the block's first line is drawn
  } table[] = {
      {262, 3, 1, 262},  // ends at 277: fits
      {263, 3, 2, 10},   // would end at 278
      {150, 30, 2, 10},
      {10, 60, 2, 10},   // higher than a page, at the top: not moved
  };
  for (const auto& c : table) {
    DocumentPdf d;
    d.nouvelle_page();
    d.position(30, c.y);
    std::string texte;
    for (int i = 1; i <= c.lignes; ++i) texte += "Ligne" + std::to_string(i) + "\n";
    d.tenir_ensemble(5.0 * c.lignes);
    EXPECT_DOUBLE_EQ(d.x(), 30) << c.y;
    d.cellule_multiligne(100, 5, texte);
    LecturePdf lu = enregistrer_et_lire(d);
    ASSERT_EQ(lu.pages.size(), c.pages) << c.y;
    const MotPdf* premiere = test::mot(lu.pages[c.y_premiere == c.y ? 0 : 1], "Ligne1");
    if (c.y == 10) premiere = test::mot(lu.pages[0], "Ligne1");
    ASSERT_NE(premiere, nullptr) << c.y;
    EXPECT_NEAR(premiere->y_centre(), c.y_premiere + 2.5, 0.3) << c.y;
    EXPECT_NEAR(premiere->x, 31, 0.01) << c.y;
  }
}

}  // namespace
}  // namespace arbrix
