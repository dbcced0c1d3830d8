#include "pdf/coupure_lignes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arbrix {
namespace {

// Every character 1 wide, "W" 3: the widths are the counts.
Chasse chasses_essai() {
  return [](char32_t c) { return c == 'W' ? 3.0 : 1.0; };
}

TEST(CouperEnLignes, WhereTheLinesEnd) {
  struct {
    const char* texte;
    double largeur;
    std::vector<std::string> lignes;
  } table[] = {
      {"un deux trois", 7, {"un deux", "trois"}},
      {"un deux trois", 8, {"un deux", "trois"}},  // the space that fits does not stay at the end
      {"un deux trois", 13, {"un deux trois"}},
      {"Wa Wb", 4, {"Wa", "Wb"}},                   // widths, not counts
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},     // a word longer than the line
      {"ab cdefghij", 4, {"ab", "cdef", "ghij"}},
      {"abc", 0.5, {"a", "b", "c"}},                 // one character at least
      {"un\ndeux", 80, {"un", "deux"}},
      {"un\n\ndeux", 80, {"un", "", "deux"}},
      {"un\n", 80, {"un"}},
      {"un\n\n", 80, {"un", ""}},
      {"a\r\nb\r", 80, {"a", "b"}},
      {"abc ", 3, {"abc"}},                          // the wrapping space adds no line
      {"", 80, {""}},
      // Characters, not bytes: Cyrillic letters take two bytes, Han three.
      {"\u041C\u0430\u043B\u044C\u0446\u0435\u0432", 4, {"\u041C\u0430\u043B\u044C", "\u0446\u0435\u0432"}},
      {"\u0395\u03BB\u03AD\u03BD\u03B7 \u03A0\u03B1", 5, {"\u0395\u03BB\u03AD\u03BD\u03B7", "\u03A0\u03B1"}},
      {"\u5C71\u7530\u592A", 1, {"\u5C71", "\u7530", "\u592A"}},
      {"a\xFF\xFE" "b", 2, {"a\xFF", "\xFE" "b"}},  // an invalid byte is one character
  };
  for (const auto& c : table) {
    EXPECT_EQ(couper_en_lignes(c.texte, c.largeur, chasses_essai()), c.lignes) << c.texte << " / " << c.largeur;
  }
}

}  // namespace
}  // namespace arbrix
