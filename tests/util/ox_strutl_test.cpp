#include "util/ox_strutl.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fois.h"
#include "util/utf8.h"

namespace arbrix {
namespace {

struct Cas {
  std::string texte;
  std::string forme;
};

// Each text has the expected form, by the shortcuts and by ICU alone.
void verifier_formes(const std::vector<Cas>& table) {
  for (const Cas& c : table) {
    const std::string debut = c.texte.substr(0, 40);  // a long run would flood the report
    EXPECT_EQ(normaliser(c.texte), c.forme) << debut;
    EXPECT_EQ(normaliser_par_icu(c.texte), c.forme) << debut;
  }
}

TEST(Normaliser, Table) {
  verifier_formes({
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
  });
}

// Scripts without case are transliterated in lower case; their letters must
// reach the form all the same.
TEST(Normaliser, EveryScriptHasItsForm) {
  verifier_formes({
      // Japanese: Kanji (ICU reads Han in Mandarin), Hiragana, Katakana.
      {"\u6771\u4EAC", "DONGJING"},                            // 東京
      {"\u9234\u6728", "LINGMU"},                              // 鈴木
      {"\u3068\u3046\u304D\u3087\u3046", "TOUKYOU"},           // とうきょう
      {"\u30E4\u30DE\u30C0", "YAMADA"},                        // ヤマダ
      // Chinese, Korean.
      {"\u5317\u4EAC", "BEIJING"},                             // 北京
      {"\u738B", "WANG"},                                       // 王
      {"\uC11C\uC6B8", "SEOUL"},                                // 서울
      {"\uAE40", "GIM"},                                        // 김
      // Arabic, Hebrew (consonants only, as written).
      {"\u0627\u0644\u0642\u0627\u0647\u0631\u0629", "ALQAHRT"},  // القاهرة
      {"\u0645\u062D\u0645\u062F", "MHMD"},                       // محمد
      {"\u05D9\u05E8\u05D5\u05E9\u05DC\u05D9\u05DD", "YRWSLYM"},  // ירושלים
      // Devanagari, Thai.
      {"\u0926\u093F\u0932\u094D\u0932\u0940", "DILLI"},          // दिल्ली
      {"\u0E01\u0E23\u0E38\u0E07\u0E40\u0E17\u0E1E", "KRUNGTHEPH"},  // กรุงเทพ
      // Beside Latin letters and digits.
      {"Tokyo \u6771\u4EAC 1923", "TOKYODONGJING1923"},
  });
}

// Places are shared at import by their normal form: two places of one script
// must not meet in one form (nor in the empty one).
TEST(Normaliser, PlacesOfOneScriptStayApart) {
  struct {
    const char* a;
    const char* b;
  } paires[] = {
      {"\u6771\u4EAC", "\u5927\u962A"},  // 東京, 大阪
      {"\u0627\u0644\u0642\u0627\u0647\u0631\u0629",
       "\u0627\u0644\u0625\u0633\u0643\u0646\u062F\u0631\u064A\u0629"},  // القاهرة, الإسكندرية
      {"\u05D9\u05E8\u05D5\u05E9\u05DC\u05D9\u05DD", "\u05D7\u05D9\u05E4\u05D4"},  // ירושלים, חיפה
      {"\u0E01\u0E23\u0E38\u0E07\u0E40\u0E17\u0E1E",
       "\u0E40\u0E0A\u0E35\u0E22\u0E07\u0E43\u0E2B\u0E21\u0E48"},  // กรุงเทพ, เชียงใหม่
  };
  for (const auto& p : paires) {
    const std::string a = normaliser(p.a), b = normaliser(p.b);
    EXPECT_NE(a, "") << p.a;
    EXPECT_NE(b, "") << p.b;
    EXPECT_NE(a, b) << p.a << " / " << p.b;
  }
}

// Long runs of combining marks (fuzzed files) have no form of their own; the
// letters around them keep theirs, on both paths.
TEST(Normaliser, LongRunsOfCombiningMarks) {
  const std::u32string_view latines = U"\u0301\u0323\u0327";
  verifier_formes({
      {"\u041C\u043E\u0441\u043A\u0432\u0430" + fois(30000, latines) + " 2", "MOSKVA2"},
      {"Lyon" + fois(30000, latines), "LYON"},
      {"He" + fois(31, U"\u0301") + "l" + fois(65, latines) + "ene", "HELENE"},
      {"\u6771\u4EAC" + fois(100, U"\u0301\u0300"), "DONGJING"},
      // The Greek iota subscript is upper-cased to a capital iota, mark or not.
      {"\u03B1" + fois(40, U"\u0345"), "A" + std::string(40, 'I')},
  });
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
