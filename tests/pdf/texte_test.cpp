// Text in the embedded font: names as written in Latin, Greek and Cyrillic,
// the other scripts transliterated, the widths the font's, and the
// document's information dictionary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document_test.h"

namespace arbrix {
namespace {

using test::LecturePdf;

class Texte : public test::DocumentTest {};

TEST_F(Texte, NamesPrintAsWrittenOtherScriptsTransliterated) {
  struct {
    const char* ecrit;
    const char* lu;
  } table[] = {
      {"\u0141\u00F3d\u017A", "\u0141\u00F3d\u017A"},  // Łódź
      {"\u0152uvre 12 \u20AC", "\u0152uvre 12 \u20AC"},
      {"Fran\u00E7oise M\u00FCller", "Fran\u00E7oise M\u00FCller"},
      {"\u041C\u0430\u043B\u044C\u0446\u0435\u0432 \u0429\u0443\u043A\u0438\u043D\u0430",
       "\u041C\u0430\u043B\u044C\u0446\u0435\u0432 \u0429\u0443\u043A\u0438\u043D\u0430"},  // Мальцев Щукина
      {"\u0395\u03BB\u03AD\u03BD\u03B7 \u03A0\u03B1\u03C0\u03B1\u03B4\u03BF\u03C0\u03BF\u03CD\u03BB\u03BF\u03C5",
       "\u0395\u03BB\u03AD\u03BD\u03B7 \u03A0\u03B1\u03C0\u03B1\u03B4\u03BF\u03C0\u03BF\u03CD\u03BB\u03BF\u03C5"},
      {"Ame\u0301lie", "Am\u00E9lie"},                                     // composed: one glyph
      {"\u5C71\u7530 \u592A\u90CE", "sh\u0101n ti\u00E1n t\u00E0i l\u00E1ng"},  // 山田 太郎
      {"\u0E2A\u0E21\u0E0A\u0E32\u0E22", "s\u0304mch\u0101y"},  // Thai, a combining macron kept
      {"\uFF21\uFF22", "AB"},   // fullwidth Latin, which the font lacks
      {"\u20BF 1", "? 1"},      // a sign it lacks, with no Latin form
      {"\U0001F600", "?"},
      {"a\tb", "a b"},
  };
  DocumentPdf d;
  d.nouvelle_page();
  for (size_t i = 0; i < std::size(table); ++i) {
    d.position(20, 30 + 10.0 * i);
    d.cellule(0, 0, table[i].ecrit);
  }
  LecturePdf lu = enregistrer_et_lire(d);
  for (size_t i = 0; i < std::size(table); ++i) {
    EXPECT_EQ(test::ligne_a_hauteur(lu.pages[0], 30 + 10.0 * i), table[i].lu) << table[i].ecrit;
    EXPECT_DOUBLE_EQ(d.largeur_texte(table[i].ecrit), d.largeur_texte(table[i].lu)) << table[i].ecrit;
  }
}

TEST_F(Texte, WidthsAreTheFontsAsDrawn) {
  DocumentPdf d;
  d.police(10);
  // DejaVu Sans: "i" 278, "W" 989, "é" 615 thousandths of the size (libharu's rounding).
  EXPECT_NEAR(d.largeur_texte("iW\u00E9"), (277 + 988 + 615) / 1000.0 * 10 * 25.4 / 72, 1e-9);
  d.police(20);
  EXPECT_NEAR(d.largeur_texte("iW\u00E9"), 2 * (277 + 988 + 615) / 1000.0 * 10 * 25.4 / 72, 1e-9);
  EXPECT_EQ(d.largeur_texte(""), 0);

  // What poppler finds drawn is as wide as measured, in every script.
  const char* mots[] = {"Wawrzy\u0144czyk", "\u0429\u0443\u043A\u0438\u043D\u0430",
                        "\u03A0\u03B1\u03C0\u03B1\u03B4\u03BF\u03C0\u03BF\u03CD\u03BB\u03BF\u03C5", "iiiiiiii"};
  d.police(11);
  d.nouvelle_page();
  for (size_t i = 0; i < std::size(mots); ++i) {
    d.position(20, 30 + 10.0 * i);
    d.cellule(0, 0, mots[i]);
  }
  LecturePdf lu = enregistrer_et_lire(d);
  for (size_t i = 0; i < std::size(mots); ++i) {
    const test::MotPdf* m = test::mot(lu.pages[0], mots[i]);
    ASSERT_NE(m, nullptr) << mots[i];
    EXPECT_NEAR(m->largeur, d.largeur_texte(mots[i]), 0.05) << mots[i];
    EXPECT_NEAR(m->x, 21, test::kTolerancePdf) << mots[i];
  }
}

TEST_F(Texte, TruncatedWithAnEllipsisToTheWidth) {
  DocumentPdf d;
  d.police(12);
  const std::string nom = "\u0429\u0443\u043A\u0438\u043D\u0430 Wawrzy\u0144czyk";
  const double entier = d.largeur_texte(nom);
  EXPECT_EQ(d.tronquer(nom, entier), nom);
  for (double largeur : {entier - 0.1, entier / 2, 8.0, d.largeur_texte("\u2026")}) {
    const std::string coupe = d.tronquer(nom, largeur);
    EXPECT_LE(d.largeur_texte(coupe), largeur) << largeur;
    EXPECT_EQ(coupe.substr(coupe.size() - 3), "\u2026") << largeur;
    EXPECT_EQ(nom.rfind(coupe.substr(0, coupe.size() - 3), 0), 0u) << "cut at a character: " << coupe;
  }
  // The blank before the cut goes.
  EXPECT_EQ(d.tronquer(nom, d.largeur_texte("\u0429\u0443\u043A\u0438\u043D\u0430 W")),
            "\u0429\u0443\u043A\u0438\u043D\u0430\u2026");
  EXPECT_EQ(d.tronquer(nom, 0.5), "");
}

TEST_F(Texte, InformationDictionaryKeepsTheTextAsWritten) {
  struct {
    const char* titre;
    const char* createur;
    const char* titre_lu;
  } table[] = {
      {"Ascendance de J\u00E9r\u00F4me \u0152illet", "Arbrix - Utilitaires de g\u00E9n\u00E9alogie",
       "Ascendance de J\u00E9r\u00F4me \u0152illet"},
      {"Prix : 12 \u20AC", "Arbrix", "Prix : 12 \u20AC"},
      {"\u0141\u00F3d\u017A \u041C\u0430\u043B\u044C\u0446\u0435\u0432 \u0395\u03BB\u03AD\u03BD\u03B7 \u5C71\u7530",
       "", "\u0141\u00F3d\u017A \u041C\u0430\u043B\u044C\u0446\u0435\u0432 \u0395\u03BB\u03AD\u03BD\u03B7 \u5C71\u7530"},
      {"\U0001F600", "", "\uFFFD"},
  };
  for (const auto& c : table) {
    DocumentPdf d;
    d.titre_document(c.titre);
    d.createur(c.createur);
    LecturePdf lu = enregistrer_et_lire(d);
    EXPECT_EQ(lu.titre, c.titre_lu);
    EXPECT_EQ(lu.createur, c.createur);
  }
}

TEST_F(Texte, AFontThatCannotBeLoadedFailsTheSaveAndWritesNothing) {
  test::ecrire(dossier_ / "pas_une_police.ttf", "ceci n'est pas une police");
  for (const std::string& police : {dossier_ / "absente.ttf", dossier_ / "pas_une_police.ttf"}) {
    DocumentPdf d(police);
    d.titre_document("Titre");
    d.cellule(0, 10, "\u0429\u0443\u043A\u0438\u043D\u0430");
    d.cellule_multiligne(50, 5, "un texte assez long pour aller sur plusieurs lignes");
    EXPECT_GE(d.largeur_texte("abc"), 0);
    const Statut enregistre = d.enregistrer(dossier_ / "liste.pdf");
    EXPECT_TRUE(enregistre.est(Code::Fichier)) << police;
    EXPECT_NE(enregistre.message().find(police), std::string::npos) << enregistre.message();
    EXPECT_FALSE(std::filesystem::exists(dossier_ / "liste.pdf"));
  }
}

TEST_F(Texte, TheFontIsEmbeddedOnceAndTheFileStaysSmall) {
  DocumentPdf d;
  const std::string nom = "\u0429\u0443\u043A\u0438\u043D\u0430 \u0395\u03BB\u03AD\u03BD\u03B7 Jos\u00E9 ";
  for (int i = 0; i < 200; ++i) d.cellule(0, 5, nom + std::to_string(i), false, DocumentPdf::Apres::a_la_ligne);
  enregistrer_et_lire(d);
  EXPECT_GE(d.page(), 4);
  // The glyphs used and the font's tables: about 75 kB, whatever the pages.
  EXPECT_LT(std::filesystem::file_size(chemin_), 100'000u);
}

}  // namespace
}  // namespace arbrix
