// Text in and out of WinAnsi: what is drawn and measured, and the document's
// information dictionary.
#include <gtest/gtest.h>

#include <string>

#include "document_test.h"

namespace arbrix {
namespace {

using test::LecturePdf;

class Texte : public test::DocumentTest {};

TEST_F(Texte, CharactersOutsideWinAnsiAreTransliterated) {
  struct {
    const char* ecrit;
    const char* lu;
  } table[] = {
      {"\u0141\u00F3d\u017A", "L\u00F3dz"},  // Łódź: Ł and ź have no place in WinAnsi, ó has
      {"\u0152uvre", "\u0152uvre"},           // Œ has one
      {"12 \u20AC", "12 \u20AC"},             // and so has €
      {"Fran\u00E7oise M\u00FCller", "Fran\u00E7oise M\u00FCller"},
      {"\u0416\u0430\u043D\u043D\u0430", "Zanna"},
      {"\U0001F600", "?"},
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

TEST_F(Texte, WidthsAreHelveticasInTheCurrentSize) {
  DocumentPdf d;
  d.police(10);
  // Helvetica: "i" 222, "W" 944, "é" 556 thousandths of the size.
  EXPECT_NEAR(d.largeur_texte("iWé"), (222 + 944 + 556) / 1000.0 * 10 * 25.4 / 72, 1e-9);
  d.police(20);
  EXPECT_NEAR(d.largeur_texte("iWé"), 2 * (222 + 944 + 556) / 1000.0 * 10 * 25.4 / 72, 1e-9);
  EXPECT_EQ(d.largeur_texte(""), 0);
}

TEST_F(Texte, InformationDictionaryKeepsItsAccents) {
  struct {
    const char* titre;
    const char* createur;
    const char* titre_lu;
  } table[] = {
      {"Ascendance de J\u00E9r\u00F4me \u0152illet", "Arbrix - Utilitaires de g\u00E9n\u00E9alogie",
       "Ascendance de J\u00E9r\u00F4me \u0152illet"},
      {"Prix : 12 \u20AC", "Arbrix", "Prix : 12 \u20AC"},
      {"\u0141\u00F3d\u017A", "", "L\u00F3dz"},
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

}  // namespace
}  // namespace arbrix
