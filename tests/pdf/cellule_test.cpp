// One-line cells: where their text lands, where the position goes, their
// borders, and the page break with the frame drawn by entete() and pied().
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_test.h"

namespace arbrix {
namespace {

using test::LecturePdf;
using test::MotPdf;
using A = DocumentPdf::Alignement;
using Apres = DocumentPdf::Apres;

// Poppler's box of a 12 pt word is centred 0.19 below the point the writer
// centres the text on (Helvetica's ascent and descent are not symmetric).
constexpr double kTolerance = 0.3;

class Cellule : public test::DocumentTest {};

// The point of a word that an alignment places.
enum class Repere { debut, fin, milieu };

double repere(const MotPdf& m, Repere r) {
  switch (r) {
    case Repere::debut:
      return m.x;
    case Repere::fin:
      return m.x + m.largeur;
    case Repere::milieu:
      break;
  }
  return m.x_centre();
}

TEST_F(Cellule, TextAlignedInTheCell) {
  struct {
    double x, largeur;
    A alignement;
    Repere repere;
    double attendu;
  } table[] = {
      {30, 50, A::gauche, Repere::debut, 31},
      {30, 50, A::droite, Repere::fin, 79},
      {30, 50, A::centre, Repere::milieu, 55},
      {30, 0, A::gauche, Repere::debut, 31},  // 0: up to the right margin, at 200
      {30, 0, A::droite, Repere::fin, 199},
      {30, 0, A::centre, Repere::milieu, 115},
      {150, 0, A::centre, Repere::milieu, 175},
  };
  DocumentPdf d;
  d.nouvelle_page();
  for (size_t i = 0; i < std::size(table); ++i) {
    d.position(table[i].x, 30 + 10.0 * i);
    d.cellule(table[i].largeur, 6, "Arbre", false, Apres::a_droite, table[i].alignement);
  }
  LecturePdf lu = enregistrer_et_lire(d);
  ASSERT_EQ(lu.pages.size(), 1u);
  for (size_t i = 0; i < std::size(table); ++i) {
    std::vector<MotPdf> mots = test::mots_a_hauteur(lu.pages[0], 33 + 10.0 * i, kTolerance);
    ASSERT_EQ(mots.size(), 1u) << "row " << i;
    EXPECT_EQ(mots[0].texte, "Arbre");
    EXPECT_NEAR(repere(mots[0], table[i].repere), table[i].attendu, 0.01) << "row " << i;
  }
}

TEST_F(Cellule, TextCentredOnTheCellsHeight) {
  struct {
    double y, hauteur, taille;
  } table[] = {
      {40, 0, 12},  // a cell of height 0 centres its text on y
      {50, 10, 12},
      {70, 4, 12},
      {90, 4, 7},
      {110, 20, 20},
  };
  DocumentPdf d;
  d.nouvelle_page();
  for (size_t i = 0; i < std::size(table); ++i) {
    d.police(table[i].taille);
    d.position(20 + 30.0 * i, table[i].y);
    d.cellule(20, table[i].hauteur, "Haut" + std::to_string(i));
  }
  LecturePdf lu = enregistrer_et_lire(d);
  for (size_t i = 0; i < std::size(table); ++i) {
    const MotPdf* m = test::mot(lu.pages[0], "Haut" + std::to_string(i));
    ASSERT_NE(m, nullptr) << i;
    double centre = table[i].y + table[i].hauteur / 2;
    EXPECT_NEAR(m->y_centre(), centre, kTolerance * table[i].taille / 12) << i;
    EXPECT_NEAR(m->hauteur, test::hauteur_de_mot(table[i].taille), 0.05) << "font size " << i;
  }
}

TEST(CellulePosition, WhereThePositionGoesAfterACell) {
  struct {
    double largeur;
    Apres apres;
    double x, y;
  } table[] = {
      {50, Apres::a_droite, 80, 40},
      {50, Apres::a_la_ligne, 10, 46},
      {50, Apres::dessous, 30, 46},
      {0, Apres::a_droite, 200, 40},
      {0, Apres::dessous, 30, 46},
  };
  for (const auto& c : table) {
    DocumentPdf d;
    d.nouvelle_page();
    d.position(30, 40);
    d.cellule(c.largeur, 6, "Arbre", false, c.apres);
    EXPECT_DOUBLE_EQ(d.x(), c.x) << c.largeur << " " << static_cast<int>(c.apres);
    EXPECT_DOUBLE_EQ(d.y(), c.y) << c.largeur << " " << static_cast<int>(c.apres);
  }
}

TEST(CellulePosition, PositionSetters) {
  DocumentPdf d;
  EXPECT_DOUBLE_EQ(d.x(), 10);
  EXPECT_DOUBLE_EQ(d.y(), 10);
  d.position(30, 40);
  d.fixer_x(55);
  EXPECT_DOUBLE_EQ(d.x(), 55);
  EXPECT_DOUBLE_EQ(d.y(), 40);
  d.fixer_y(70);
  EXPECT_DOUBLE_EQ(d.x(), 10);
  EXPECT_DOUBLE_EQ(d.y(), 70);
  d.fixer_x(55);
  d.saut_ligne(4.5);
  EXPECT_DOUBLE_EQ(d.x(), 10);
  EXPECT_DOUBLE_EQ(d.y(), 74.5);
}

TEST_F(Cellule, BordersDrawnOnlyWhereAsked) {
  DocumentPdf d;
  d.nouvelle_page();
  d.position(20, 100);
  d.cellule(80, 10, "Avec bord", true);
  d.position(20, 130);
  d.cellule(80, 10, "Sans bord", false);
  d.position(20, 150);
  d.cellule_multiligne(80, 5, "un\ndeux\ntrois", true);
  enregistrer_et_lire(d);

  test::PageDessinee page = test::dessiner_page(chemin_, 0);
  struct {
    double y;
    double encre;
  } table[] = {
      {100, 1}, {110, 1},  // top and bottom of the bordered cell
      {130, 0}, {140, 0},  // none around the other
      {150, 1}, {165, 1},  // a block framed as a whole...
      {155, 0}, {160, 0},  // ...without rules between its lines
  };
  for (const auto& c : table) {
    EXPECT_NEAR(page.encre_horizontale(c.y, 21, 99), c.encre, 0.02) << "y " << c.y;
  }
}

// A document whose frame notes when it is drawn, and draws in its own font.
class DocumentCadre : public DocumentPdf {
 public:
  std::vector<std::string> evenements;

 protected:
  void entete() override {
    evenements.push_back("entete " + std::to_string(page()));
    police(20);
    position(10, 280);  // a cell past the break line: the frame does not break
    cellule(0, 10, "Cadre" + std::to_string(page()));
    position(10, 30);
  }
  void pied() override { evenements.push_back("pied " + std::to_string(page())); }
};

TEST_F(Cellule, PageBreakKeepsXRunsTheFrameAndRestoresTheFont) {
  DocumentCadre d;
  d.police(9);
  d.nouvelle_page();
  EXPECT_DOUBLE_EQ(d.taille_police(), 9);
  EXPECT_DOUBLE_EQ(d.y(), 30) << "the position entete() left";
  d.position(50, 272);
  d.cellule(30, 5, "limite", false, Apres::dessous);  // ends at 277: still fits
  EXPECT_EQ(d.page(), 1);
  d.cellule(30, 5, "suite", false, Apres::a_droite);
  EXPECT_EQ(d.page(), 2);
  EXPECT_DOUBLE_EQ(d.x(), 80);
  EXPECT_DOUBLE_EQ(d.y(), 30);
  EXPECT_DOUBLE_EQ(d.taille_police(), 9);
  EXPECT_EQ(d.evenements, (std::vector<std::string>{"entete 1", "pied 1", "entete 2"}));

  LecturePdf lu = enregistrer_et_lire(d);
  EXPECT_EQ(d.evenements.back(), "pied 2");
  ASSERT_EQ(lu.pages.size(), 2u);
  const MotPdf* limite = test::mot(lu.pages[0], "limite");
  const MotPdf* suite = test::mot(lu.pages[1], "suite");
  ASSERT_TRUE(limite && suite);
  EXPECT_NEAR(limite->y_centre(), 274.5, kTolerance);
  EXPECT_NEAR(suite->x, 51, 0.01);
  EXPECT_NEAR(suite->y_centre(), 32.5, kTolerance);
  EXPECT_NEAR(suite->hauteur, test::mot(lu.pages[0], "limite")->hauteur, 0.01) << "the content's font";
  for (int p = 0; p < 2; ++p) {
    const MotPdf* cadre = test::mot(lu.pages[p], "Cadre" + std::to_string(p + 1));
    ASSERT_NE(cadre, nullptr) << p;
    EXPECT_NEAR(cadre->y_centre(), 285, 0.5);
  }

  // A second save writes the same pages: the last footer is not drawn again.
  ASSERT_TRUE(d.enregistrer(chemin_).ok());
  EXPECT_EQ(d.evenements, (std::vector<std::string>{"entete 1", "pied 1", "entete 2", "pied 2"}));
}

TEST_F(Cellule, DrawingBeforeTheFirstPageBeginsIt) {
  DocumentCadre d;
  d.cellule(40, 6, "premier");
  EXPECT_EQ(d.page(), 1);
  EXPECT_EQ(d.evenements, (std::vector<std::string>{"entete 1"}));
  LecturePdf lu = enregistrer_et_lire(d);
  ASSERT_EQ(lu.pages.size(), 1u);
  EXPECT_NE(test::mot(lu.pages[0], "premier"), nullptr);
}

TEST_F(Cellule, ADocumentWithoutContentHasOnePage) {
  DocumentCadre d;
  LecturePdf lu = enregistrer_et_lire(d);
  EXPECT_EQ(lu.pages.size(), 1u);
  EXPECT_EQ(d.evenements, (std::vector<std::string>{"entete 1", "pied 1"}));
}

}  // namespace
}  // namespace arbrix
