#include "util/caracteres_controle.h"

#include <gtest/gtest.h>

#include <string>

namespace arbrix {
namespace {

TEST(RetirerControles, Table) {
  struct {
    std::string texte, propre;
    bool retire;
  } table[] = {
      {"Jean /Martin/", "Jean /Martin/", false},
      {"", "", false},
      {"Lyon\t(69)", "Lyon\t(69)", false},  // the tab stays
      {std::string("M\0", 2), "M", true},
      {"Je\x01" "an\x1B[31m", "Jean[31m", true},
      {"Mar\x7Ftin", "Martin", true},
      {"Nottingham\vDates\fFin", "Nottingham Dates Fin", true},  // line breaks of a note
      {"Lyon\xC2\x85 \xC2\x9F", "Lyon ", true},  // C1 controls
      {"\xC3\x89tienne \xC2\xA0", "\xC3\x89tienne \xC2\xA0", false},  // É and no-break space
      {"a\xFF\x01" "b", "a\xFF" "b", true},  // an invalid byte is not this function's business
  };
  for (const auto& c : table) {
    std::string texte = c.texte;
    EXPECT_EQ(retirer_controles(texte), c.retire) << c.propre;
    EXPECT_EQ(texte, c.propre);
  }
}

TEST(TexteAffichable, EchappeEtCoupe) {
  struct {
    std::string texte;
    size_t max;
    std::string affiche;
  } table[] = {
      {"@I12@", 80, "@I12@"},
      {std::string("\x7F" "ELF\x02\x01\0", 7), 80, "\\x7FELF\\x02\\x01\\x00"},
      {"a\tb\r\n", 80, "a\\x09b\\x0D\\x0A"},
      {"Ren\xC3\xA9\xC2\x85", 80, "Ren\xC3\xA9\\u0085"},
      {"Ren\xE9", 80, "Ren\\xE9"},  // Windows-1252 bytes read as UTF-8
      {std::string(100, 'x'), 80, std::string(80, 'x') + "\xE2\x80\xA6"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9\xE2\x80\xA6"},  // characters, not bytes
      {"abc", 3, "abc"},
  };
  for (const auto& c : table) EXPECT_EQ(texte_affichable(c.texte, c.max), c.affiche) << c.affiche;
  // A value of any length gives a short message.
  EXPECT_LT(texte_affichable(std::string(10'000'000, '\0')).size(), 400u);
}

}  // namespace
}  // namespace arbrix
