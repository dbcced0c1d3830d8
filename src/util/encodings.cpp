#include "util/encodings.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "util/texte.h"
#include "util/texte_sur.h"
#include "util/translit_ascii.h"
#include "util/utf8.h"

namespace arbrix {

namespace {

// Bytes 0x80-0x9F of Windows-1252; the five undefined ones keep their C1 value.
constexpr std::array<char16_t, 32> kCp1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t cp1252_vers_point(unsigned char octet) {
  if (octet >= 0x80 && octet <= 0x9F) return kCp1252Haut[octet - 0x80];
  return octet;
}

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int point_vers_cp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t i = 0; i < kCp1252Haut.size(); ++i) {
    if (kCp1252Haut[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

const icu::Normalizer2& nfc() {
  UErrorCode statut = U_ZERO_ERROR;
  const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(statut);
  return *n;  // built into ICU's data; available once ICU is
}

icu::UnicodeString composer(icu::UnicodeString texte) {
  rendre_sur_en_flux(texte);
  UErrorCode statut = U_ZERO_ERROR;
  icu::UnicodeString r = nfc().normalize(texte, statut);
  return U_SUCCESS(statut) ? r : texte;
}

std::string en_utf8(const icu::UnicodeString& u) {
  std::string s;
  u.toUTF8String(s);
  return s;
}

bool est_marque_combinante(char32_t cp) {
  int8_t type = u_charType(static_cast<UChar32>(cp));
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

// A character that Windows-1252 lacks: its transliteration, each character of
// it that the code page holds, "?" for the others. A combining mark left
// without a precomposed letter is dropped, as the transliteration to ASCII
// drops accents.
void ecrire_translitteration(char32_t cp, std::string& sortie) {
  if (est_marque_combinante(cp)) return;
  icu::UnicodeString u(static_cast<UChar32>(cp));
  translitterer_ascii(u);
  if (u.isEmpty()) {
    sortie += '?';
    return;
  }
  for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
    int octet = point_vers_cp1252(static_cast<char32_t>(u.char32At(i)));
    sortie += octet >= 0 ? static_cast<char>(octet) : '?';
  }
}

// ANSEL: the graphic characters of 0xA1-0xCF (with the GEDCOM additions
// 0xBE, 0xBF, 0xCD-0xCF) and the combining marks of 0xE0-0xFE; 0 where the
// set leaves a byte undefined.
constexpr std::array<char16_t, 0x30> kAnselSpeciaux = {
    /* A0 */ 0,      0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,
    /* A8 */ 0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,
    /* B0 */ 0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,
    /* B8 */ 0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0,
    /* C0 */ 0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,
    /* C8 */ 0x20AC, 0,      0,      0,      0,      0x0065, 0x006F, 0x00DF};

constexpr std::array<char16_t, 0x20> kAnselDiacritiques = {
    /* E0 */ 0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,
    /* E8 */ 0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,
    /* F0 */ 0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,
    /* F8 */ 0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313, 0};

// Control characters of ANSEL's C1 area that carry a meaning in text.
char32_t ansel_controle(unsigned char octet) {
  switch (octet) {
    case 0x8D: return 0x200D;  // joiner
    case 0x8E: return 0x200C;  // non-joiner
    default: return kRemplacement;
  }
}

const icu::Normalizer2& nfd() {
  UErrorCode statut = U_ZERO_ERROR;
  return *icu::Normalizer2::getNFDInstance(statut);
}

// The ANSEL byte of a letter or sign (not a combining mark), or -1.
int point_vers_ansel(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  // 0xCD-0xCF repeat e, o and ß of other bytes: the first byte is written.
  for (size_t i = 1; i < 0x2D; ++i) {
    if (kAnselSpeciaux[i] == cp) return static_cast<int>(0xA0 + i);
  }
  return -1;
}

// The ANSEL byte of a combining mark, or -1.
int marque_vers_ansel(char32_t cp) {
  for (size_t i = 0; i < kAnselDiacritiques.size(); ++i) {
    if (kAnselDiacritiques[i] != 0 && kAnselDiacritiques[i] == cp) return static_cast<int>(0xE0 + i);
  }
  return -1;
}

// Writes the letter of `grappe` (a letter and the marks that follow it) after
// its marks, as ANSEL wants; false when one of them has no ANSEL byte.
bool ecrire_grappe_ansel(const icu::UnicodeString& grappe, std::string& sortie) {
  const int lettre = point_vers_ansel(static_cast<char32_t>(grappe.char32At(0)));
  if (lettre < 0) return false;
  std::string marques;
  for (int32_t i = grappe.moveIndex32(0, 1); i < grappe.length(); i = grappe.moveIndex32(i, 1)) {
    const int marque = marque_vers_ansel(static_cast<char32_t>(grappe.char32At(i)));
    if (marque < 0) return false;
    marques += static_cast<char>(marque);
  }
  sortie += marques;
  sortie += static_cast<char>(lettre);
  return true;
}

// A letter and its marks in ANSEL: as composed (Ơ has a byte of its own),
// else its letter decomposed one step at a time until ANSEL has it (ớ is ơ
// and an acute accent, é is e and an acute accent), else transliterated.
void ecrire_ansel(const icu::UnicodeString& grappe, std::string& sortie) {
  icu::UnicodeString essai = grappe;
  for (;;) {
    if (ecrire_grappe_ansel(essai, sortie)) return;
    icu::UnicodeString decomposee;
    const UChar32 lettre = essai.char32At(0);
    if (!nfd().getRawDecomposition(lettre, decomposee)) break;
    essai.replace(0, U16_LENGTH(lettre), decomposee);
  }
  icu::UnicodeString ascii = grappe;
  translitterer_ascii(ascii);
  bool ecrit = false;
  for (int32_t i = 0; i < ascii.length(); i = ascii.moveIndex32(i, 1)) {
    const UChar32 cp = ascii.char32At(i);
    if (est_marque_combinante(static_cast<char32_t>(cp))) continue;
    sortie += cp < 0x80 ? static_cast<char>(cp) : '?';
    ecrit = true;
  }
  if (!ecrit) sortie += '?';
}

}  // namespace

std::string cp1252_vers_utf8(std::string_view octets) {
  std::string sortie;
  sortie.reserve(octets.size() + octets.size() / 4);
  for (char c : octets) ecrire_utf8(cp1252_vers_point(static_cast<unsigned char>(c)), sortie);
  return sortie;
}

std::string utf8_vers_cp1252(std::string_view texte) {
  if (est_ascii(texte)) return std::string(texte);

  // Decoded by hand so that each invalid sequence becomes one "?"; composed
  // first so that a letter followed by its combining accent finds its
  // precomposed form in the code page.
  icu::UnicodeString u;
  for (size_t pos = 0; pos < texte.size();) {
    bool valide = true;
    char32_t cp = lire_utf8(texte, pos, &valide);
    u.append(static_cast<UChar32>(valide ? cp : 0xFFFF));  // noncharacter marks the fault
  }
  u = composer(u);

  std::string sortie;
  for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
    char32_t cp = static_cast<char32_t>(u.char32At(i));
    int octet = point_vers_cp1252(cp);
    if (octet >= 0) {
      sortie += static_cast<char>(octet);
    } else if (cp == 0xFFFF) {
      sortie += '?';
    } else {
      ecrire_translitteration(cp, sortie);
    }
  }
  return sortie;
}

std::string utf8_vers_ansel(std::string_view texte) {
  if (est_ascii(texte)) return std::string(texte);

  icu::UnicodeString u;
  for (size_t pos = 0; pos < texte.size();) u.append(static_cast<UChar32>(lire_utf8(texte, pos)));
  u = composer(u);
  std::string sortie;
  for (int32_t debut = 0; debut < u.length();) {
    int32_t fin = u.moveIndex32(debut, 1);
    while (fin < u.length() && est_marque_combinante(static_cast<char32_t>(u.char32At(fin)))) {
      fin = u.moveIndex32(fin, 1);
    }
    ecrire_ansel(icu::UnicodeString(u, debut, fin - debut), sortie);
    debut = fin;
  }
  return sortie;
}

std::string utf8_vers_utf16le(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size() * 2);
  auto unite = [&sortie](char32_t u) {
    sortie += static_cast<char>(u & 0xFF);
    sortie += static_cast<char>(u >> 8);
  };
  for (size_t pos = 0; pos < texte.size();) {
    const char32_t cp = lire_utf8(texte, pos);
    if (cp >= 0x10000) {
      unite(0xD800 + ((cp - 0x10000) >> 10));
      unite(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unite(cp);
    }
  }
  return sortie;
}

std::string utf8_valide(std::string_view octets) {
  std::string sortie;
  sortie.reserve(octets.size());
  for (size_t pos = 0; pos < octets.size();) {
    size_t debut = pos;
    bool valide = true;
    char32_t cp = lire_utf8(octets, pos, &valide);
    if (valide) {
      sortie.append(octets.substr(debut, pos - debut));
    } else {
      ecrire_utf8(cp, sortie);
    }
  }
  return sortie;
}

bool est_utf8(std::string_view octets) {
  constexpr std::uint64_t kBitsHauts = 0x8080808080808080ULL;
  for (size_t pos = 0; pos < octets.size();) {
    // Eight ASCII bytes at a time: most of a GEDCOM file.
    std::uint64_t huit;
    if (pos + sizeof huit <= octets.size()) {
      std::memcpy(&huit, octets.data() + pos, sizeof huit);
      if ((huit & kBitsHauts) == 0) {
        pos += sizeof huit;
        continue;
      }
    }
    if (static_cast<unsigned char>(octets[pos]) < 0x80) {
      ++pos;
      continue;
    }
    bool valide = true;
    lire_utf8(octets, pos, &valide);
    if (!valide) return false;
  }
  return true;
}

std::string ansel_vers_utf8(std::string_view octets) {
  icu::UnicodeString u;
  icu::UnicodeString diacritiques;  // written before their letter in ANSEL
  auto poser = [&](char32_t cp) {
    u.append(static_cast<UChar32>(cp));
    u.append(diacritiques);
    diacritiques.remove();
  };
  for (char c : octets) {
    unsigned char o = static_cast<unsigned char>(c);
    if (o < 0x80) {
      poser(o);
    } else if (o >= 0xE0) {
      char16_t marque = kAnselDiacritiques[o - 0xE0];
      if (marque != 0) {
        diacritiques.append(marque);
      } else {
        poser(kRemplacement);
      }
    } else if (o >= 0xA0 && o <= 0xCF) {
      char16_t car = kAnselSpeciaux[o - 0xA0];
      poser(car != 0 ? car : kRemplacement);
    } else if (o < 0xA0) {
      poser(ansel_controle(o));
    } else {
      poser(kRemplacement);
    }
  }
  // Marks with no letter after them are put on a blank, the usual base of a
  // diacritic shown alone, rather than on the letter before them.
  if (!diacritiques.isEmpty()) poser(u' ');
  return en_utf8(composer(u));
}

std::string utf16_vers_utf8(std::string_view octets, bool gros_boutiste) {
  std::string sortie;
  sortie.reserve(octets.size());
  auto unite = [&](size_t i) -> char32_t {
    unsigned char a = static_cast<unsigned char>(octets[i]);
    unsigned char b = static_cast<unsigned char>(octets[i + 1]);
    return gros_boutiste ? (a << 8 | b) : (b << 8 | a);
  };
  size_t n = octets.size() / 2 * 2;
  for (size_t i = 0; i < n; i += 2) {
    char32_t u = unite(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 2 < n) {
      char32_t bas = unite(i + 2);
      if (bas >= 0xDC00 && bas <= 0xDFFF) {
        ecrire_utf8(0x10000 + ((u - 0xD800) << 10) + (bas - 0xDC00), sortie);
        i += 2;
        continue;
      }
    }
    ecrire_utf8(u, sortie);  // a lone surrogate gives U+FFFD
  }
  if (octets.size() % 2 != 0) ecrire_utf8(kRemplacement, sortie);
  return sortie;
}

}  // namespace arbrix
