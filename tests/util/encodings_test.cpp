#include "util/encodings.h"

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>

#include "fois.h"

namespace arbrix {
namespace {

std::string tous_les_octets() {
  std::string s;
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  return s;
}

TEST(Cp1252, EveryByteDecodesAndComesBack) {
  const std::string octets = tous_les_octets();
  const std::string texte = cp1252_vers_utf8(octets);
  EXPECT_EQ(utf8_valide(texte), texte);
  EXPECT_EQ(utf8_vers_cp1252(texte), octets);

  icu::UnicodeString u = icu::UnicodeString::fromUTF8(texte);
  ASSERT_EQ(u.length(), 256);
  // Checked against ICU's own table for every byte the code page defines.
  icu::UnicodeString reference(octets.data(), static_cast<int32_t>(octets.size()), "windows-1252");
  for (int i = 0; i < 256; ++i) {
    bool indefini = i == 0x81 || i == 0x8D || i == 0x8F || i == 0x90 || i == 0x9D;
    EXPECT_EQ(u.charAt(i), indefini ? i : reference.charAt(i)) << "byte " << i;
  }
  EXPECT_EQ(cp1252_vers_utf8("\x80\x8C\x9C\x9F\xE9"), "\u20AC\u0152\u0153\u0178\u00E9");
}

TEST(Cp1252, CharactersOutsideTheCodePage) {
  struct {
    const char* texte;
    const char* octets;
  } table[] = {
      {"\u0141\u00F3d\u017A", "L\xF3" "dz"},  // Ł and ź transliterated, ó kept
      {"\u0152uf \u20AC", "\x8C" "uf \x80"},
      {"e\u0301t\u00E9", "\xE9t\xE9"},          // composed before lookup
      {"q\u0301", "q"},                          // a lone accent is dropped
      {"\u0416\u0430\u043D\u043D\u0430", "Zanna"},
      {"\u5317", "bei"},
      {"\U0001F600", "?"},
      {"a\xFF" "b", "a?b"},
      {"\xE2\x82", "?"},
  };
  for (const auto& c : table) EXPECT_EQ(utf8_vers_cp1252(c.texte), c.octets) << c.texte;
}

TEST(Utf8Valide, InvalidSequencesBecomeReplacementCharacters) {
  struct {
    std::string octets;
    std::string attendu;
  } table[] = {
      {"H\u00E9l\u00E8ne \U0001F600", "H\u00E9l\u00E8ne \U0001F600"},
      {"\xC3(", "\uFFFD("},
      {"\xC0\xAF", "\uFFFD\uFFFD"},              // overlong
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},    // surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"a\xE2\x82", "a\uFFFD"},                  // cut short: one replacement
      {"\xE9t\xE9", "\uFFFDt\uFFFD"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : table) EXPECT_EQ(utf8_valide(c.octets), c.attendu) << c.octets;
}

TEST(Ansel, SpecialsAndDiacriticsAfterTheirLetter) {
  struct {
    const char* octets;
    const char* texte;
  } table[] = {
      {"Ren\xE2" "ee", "Ren\u00E9e"},
      {"M\xE8uller", "M\u00FCller"},
      {"Fran\xF0" "cois", "Fran\u00E7ois"},
      {"\xE3\xF2" "a", "\u1EAD"},           // two marks on one letter
      {"\xA1\xB1\xA5\xB5\xA6\xB6", "\u0141\u0142\u00C6\u00E6\u0152\u0153"},
      {"\xA2\xB2\xA3\xB3\xA4\xB4\xBA\xB8", "\u00D8\u00F8\u0110\u0111\u00DE\u00FE\u00F0\u0131"},
      {"\xB9\xC0\xC3\xC5\xC6\xC7\xC8\xCF", "\u00A3\u00B0\u00A9\u00BF\u00A1\u00DF\u20AC\u00DF"},
      {"\xAC\xAD\xBC\xBD", "\u01A0\u01AF\u01A1\u01B0"},
      {"\xE1" "a\xE4n\xE9" "c\xEA" "a\xEE" "o\xF1" "e", "\u00E0\u00F1\u010D\u00E5\u0151\u0119"},
      {"a\xE2", "a \u0301"},                // a mark at the end has no letter
      {"\xC9\xD0\xFC", "\uFFFD\uFFFD\uFFFD"},
      {"plain ASCII", "plain ASCII"},
  };
  for (const auto& c : table) EXPECT_EQ(ansel_vers_utf8(c.octets), c.texte) << c.octets;
}

// A long run of diacritics (a fuzzed file) keeps its letter and every mark; a
// joiner, U+034F, cuts it every 30 marks before composition.
TEST(Ansel, LongRunOfDiacriticsKeepsItsLetter) {
  auto aigus = [](int n) { return fois(n, U"\u0301"); };
  const std::string joncteur = "\u034F";
  std::string attendu = "\u00E9" + aigus(29);  // the first acute composes with its e
  for (int i = 0; i < 32; ++i) attendu += joncteur + aigus(30);
  attendu += joncteur + aigus(10);
  EXPECT_EQ(ansel_vers_utf8(std::string(1000, '\xE2') + "e"), attendu);
  EXPECT_EQ(ansel_vers_utf8("Ren" + std::string(30, '\xE2') + "ee"), "Ren\u00E9" + aigus(29) + "e");
}

// Written back, every text that ANSEL holds reads the same (marks before
// their letter); what ANSEL lacks is transliterated.
TEST(Ansel, WrittenBackAsRead) {
  for (const char* octets : {"Ren\xE2" "ee", "M\xE8uller", "Fran\xF0" "cois", "\xE3\xF2" "a",
                             "\xA1\xB1\xA5\xB5\xA6\xB6", "\xA2\xB2\xA3\xB3\xA4\xB4\xBA\xB8",
                             "\xB9\xC0\xC3\xC5\xC6\xC7\xC8", "\xAC\xAD\xBC\xBD",
                             "\xE1" "a\xE4n\xE9" "c\xEA" "a\xEE" "o\xF1" "e", "plain ASCII"}) {
    const std::string texte = ansel_vers_utf8(octets);
    EXPECT_EQ(ansel_vers_utf8(utf8_vers_ansel(texte)), texte) << octets;
  }
  struct {
    const char* texte;
    const char* octets;
  } table[] = {
      {"\u1EBF", "\xE3\xE2" "e"},         // ế: circumflex, then acute, both before e
      {"\u00E9", "\xE2" "e"},
      {"e\u0301", "\xE2" "e"},            // already decomposed
      {"\u01A1\u0301", "\xE2\xBC"},      // ớ: ơ has a byte of its own
      {"\u017F", "s"},                    // long s: transliterated
      {"\u0416", "Z"},                    // Ж
      {"\u6771", "dong"},                 // 東
      {"\xFF", "?"},                       // invalid UTF-8
  };
  for (const auto& c : table) EXPECT_EQ(utf8_vers_ansel(c.texte), c.octets) << c.texte;
}

TEST(Utf16, WrittenLittleEndianAndReadBack) {
  using namespace std::string_literals;
  EXPECT_EQ(utf8_vers_utf16le("A\u00E9\U0001F600"), "A\0\xE9\0\x3D\xD8\x00\xDE"s);
  for (const char* texte : {"", "Ren\u00E9e", "\u6771\u4EAC \U0001F600"}) {
    EXPECT_EQ(utf16_vers_utf8(utf8_vers_utf16le(texte), false), texte);
  }
}

TEST(Utf8VersCp1252, LongRunOfMarksIsDropped) {
  EXPECT_EQ(utf8_vers_cp1252("Ren" + fois(1000, U"\u0323\u0301") + "e"), "Rene");
}

TEST(Utf16, BothByteOrdersPairsAndFaults) {
  using namespace std::string_literals;
  EXPECT_EQ(utf16_vers_utf8("A\0\xE9\0"s, false), "A\u00E9");
  EXPECT_EQ(utf16_vers_utf8("\0A\0\xE9"s, true), "A\u00E9");
  EXPECT_EQ(utf16_vers_utf8("\x3D\xD8\x00\xDE"s, false), "\U0001F600");
  EXPECT_EQ(utf16_vers_utf8("\xD8\x3D\xDE\x00"s, true), "\U0001F600");
  EXPECT_EQ(utf16_vers_utf8("\x3D\xD8" "A\0"s, false), "\uFFFD" "A");  // unpaired high
  EXPECT_EQ(utf16_vers_utf8("\x00\xDE"s, false), "\uFFFD");            // lone low
  EXPECT_EQ(utf16_vers_utf8("A\0B"s, false), "A\uFFFD");               // odd byte
}

}  // namespace
}  // namespace arbrix
