#include "util/ox_strutl.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "util/utf8.h"

namespace arbrix {
namespace {

TEST(Normaliser, Table) {
  struct {
    const char* texte;
    const char* forme;
  } table[] = {
      // The worked examples.
      {"Jean-Pierre", "JEANPIERRE"},
      {"de La Fontaine", "DELAFONTAINE"},
      {"H\u00E9l\u00E8ne", "HELENE"},
      {"d'Aubign\u00E9", "DAUBIGNE"},
      {"L\u00E6titia", "LAETITIA"},
      {"\u0152uvray", "OEUVRAY"},
      {"Stra\u00DFe", "STRASSE"},
      {"Saint-\u00C9tienne (42)", "SAINTETIENNE42"},
      {"Paris, 75, \u00CEle-de-France, France", "PARIS75ILEDEFRANCEFRANCE"},
      {"?", ""},
      {"", ""},
      // Ligatures and letters that become two.
      {"\u0153uf", "OEUF"},
      {"\u00C6sop", "AESOP"},
      {"\uFB01n", "FIN"},
      {"\u0133ssel", "IJSSEL"},
      {"\u00DE\u00F3r", "THOR"},
      // Other Latin letters.
      {"\u0141\u00F3d\u017A", "LODZ"},
      {"\u00D8rsted", "ORSTED"},
      {"\u0110or\u0111e", "DORDE"},
      {"\u0130stanbul", "ISTANBUL"},
      // Decomposed accents.
      {"He\u0301le\u0300ne", "HELENE"},
      // Greek and Cyrillic.
      {"\u0391\u03B8\u03AE\u03BD\u03B1", "ATHENA"},
      {"\u03A3\u03C9\u03BA\u03C1\u03AC\u03C4\u03B7\u03C2", "SOKRATES"},
      {"\u041C\u043E\u0441\u043A\u0432\u0430", "MOSKVA"},
      {"\u0416\u0430\u043D\u043D\u0430", "ZANNA"},
      // Digits stay in place, punctuation goes.
      {"Rue 12", "RUE12"},
      {" -.,'()/ ", ""},
      // Invalid UTF-8 has no form of its own.
      {"A\xFF" "B", "AB"},
      {"\xC3", ""},
  };
  for (const auto& c : table) {
    EXPECT_EQ(normaliser(c.texte), c.forme) << c.texte;
    EXPECT_EQ(normaliser_par_icu(c.texte), c.forme) << c.texte;
  }
}

TEST(Normaliser, VariantsOfOnePlaceShareTheirForm) {
  const std::string forme = normaliser("Saint \u00C9tienne");
  EXPECT_EQ(forme, "SAINTETIENNE");
  EXPECT_EQ(normaliser("SAINT-ETIENNE"), forme);
  EXPECT_EQ(normaliser("saint-\u00E9tienne"), forme);
}

// The Latin table must give what ICU gives for the whole text: every pair of
// characters below U+0370 and a few ASCII neighbours.
TEST(Normaliser, LatinShortcutAgreesWithIcu) {
  std::vector<char32_t> caracteres(U" aAzZ09-'.,", U" aAzZ09-'.," + 11);
  for (char32_t c = 0x80; c < 0x370; ++c) caracteres.push_back(c);
  int ecarts = 0;
  for (char32_t a : caracteres) {
    for (char32_t b : caracteres) {
      std::string texte;
      ecrire_utf8(a, texte);
      ecrire_utf8(b, texte);
      if (normaliser(texte) != normaliser_par_icu(texte) && ++ecarts <= 10) {
        ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(a) << " U+"
                      << static_cast<unsigned>(b);
      }
    }
  }
  EXPECT_EQ(ecarts, 0);
}

TEST(Normaliser, ThreadsGiveTheSameForms) {
  std::vector<std::string> resultats(4);
  std::vector<std::thread> fils;
  for (size_t i = 0; i < resultats.size(); ++i) {
    fils.emplace_back([&resultats, i] {
      std::string r;
      for (int n = 0; n < 200; ++n) {
        r = normaliser("\u041C\u043E\u0441\u043A\u0432\u0430 " + std::to_string(n % 7));
      }
      resultats[i] = r;
    });
  }
  for (auto& f : fils) f.join();
  for (const auto& r : resultats) EXPECT_EQ(r, "MOSKVA3");
}

}  // namespace
}  // namespace arbrix
