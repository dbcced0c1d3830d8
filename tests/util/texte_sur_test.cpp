#include "util/texte_sur.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "fois.h"
#include "util/utf8.h"

namespace arbrix {
namespace {

const std::string kJoncteur = "\u034F";  // COMBINING GRAPHEME JOINER

std::string aigus(int n) { return fois(n, U"\u0301"); }

std::string sur_en_flux(const std::string& texte) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(texte);
  rendre_sur_en_flux(u);
  std::string s;
  u.toUTF8String(s);
  return s;
}

TEST(RendreSurEnFlux, Table) {
  const std::u32string_view melange = U"\u0301\u0323\u0327";  // classes 230, 220, 202
  struct {
    const char* cas;
    std::string texte;
    std::string attendu;
  } table[] = {
      {"empty", "", ""},
      {"no marks", "Dupont, Saint-\u00C9tienne", "Dupont, Saint-\u00C9tienne"},
      {"30 marks", "e" + aigus(30), "e" + aigus(30)},
      {"31 marks", "e" + aigus(31), "e" + aigus(30) + kJoncteur + aigus(1)},
      {"65 marks", "e" + aigus(65),
       "e" + aigus(30) + kJoncteur + aigus(30) + kJoncteur + aigus(5)},
      {"31 marks and no letter", aigus(31), aigus(30) + kJoncteur + aigus(1)},
      {"a starter ends the run", "e" + aigus(30) + "a" + aigus(30) + " " + aigus(30),
       "e" + aigus(30) + "a" + aigus(30) + " " + aigus(30)},
      {"mixed classes keep their order", "e" + fois(31, melange) + "z",
       "e" + fois(30, melange) + kJoncteur + "\u0301z"},
      {"a joiner already there", "e" + aigus(30) + kJoncteur + aigus(30),
       "e" + aigus(30) + kJoncteur + aigus(30)},
      // ậ decomposes into a and two marks, which count with those after it.
      {"precomposed, 30 in all", "\u1EAD" + aigus(28), "\u1EAD" + aigus(28)},
      {"precomposed, 31 in all", "\u1EAD" + aigus(29),
       "\u1EAD" + aigus(28) + kJoncteur + aigus(1)},
      // U+0F73 has class 0 but decomposes into two non-starters.
      {"class 0 made of marks", "\u0F40" + fois(16, U"\u0F73"),
       "\u0F40" + fois(15, U"\u0F73") + kJoncteur + "\u0F73"},
      // U+1D167, class 1, outside the BMP (a surrogate pair in UTF-16).
      {"supplementary plane", "x" + fois(31, U"\U0001D167"),
       "x" + fois(30, U"\U0001D167") + kJoncteur + "\U0001D167"},
  };
  for (const auto& c : table) EXPECT_EQ(sur_en_flux(c.texte), c.attendu) << c.cas;
}

// A long run of marks of four classes: every run left is at most 30 long, and
// taking the joiners out gives the text back.
TEST(RendreSurEnFlux, LongRunIsCutEvery30Marks) {
  const std::string texte = "J" + fois(100000, U"\u0301\u0323\u0327\uFE20") + "ean";
  const std::string sur = sur_en_flux(texte);
  std::string sans_joncteurs;
  int suite = 0, plus_longue = 0, joncteurs = 0;
  for (size_t pos = 0; pos < sur.size();) {
    const size_t debut = pos;
    const char32_t cp = lire_utf8(sur, pos);
    if (cp == 0x034F) {
      ++joncteurs;
    } else {
      sans_joncteurs += sur.substr(debut, pos - debut);
    }
    suite = u_getCombiningClass(static_cast<UChar32>(cp)) != 0 ? suite + 1 : 0;
    plus_longue = std::max(plus_longue, suite);
  }
  EXPECT_EQ(plus_longue, kMaxNonInitiales);
  EXPECT_EQ(joncteurs, (100000 - 1) / kMaxNonInitiales);
  EXPECT_EQ(sans_joncteurs, texte);
}

}  // namespace
}  // namespace arbrix
