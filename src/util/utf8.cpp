#include "util/utf8.h"

namespace arbrix {

char32_t lire_utf8(std::string_view s, size_t& pos, bool* valide) {
  auto octet = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  auto invalide = [&](size_t consommes) {
    pos += consommes;
    if (valide) *valide = false;
    return kRemplacement;
  };
  unsigned char c0 = octet(pos);
  if (valide) *valide = true;
  if (c0 < 0x80) {
    ++pos;
    return c0;
  }
  size_t suite;
  char32_t cp;
  // Bounds of the second byte, which exclude overlong forms, surrogates and
  // values above U+10FFFF.
  unsigned char min2 = 0x80, max2 = 0xBF;
  if (c0 >= 0xC2 && c0 <= 0xDF) {
    suite = 1;
    cp = c0 & 0x1F;
  } else if (c0 >= 0xE0 && c0 <= 0xEF) {
    suite = 2;
    cp = c0 & 0x0F;
    if (c0 == 0xE0) min2 = 0xA0;
    if (c0 == 0xED) max2 = 0x9F;
  } else if (c0 >= 0xF0 && c0 <= 0xF4) {
    suite = 3;
    cp = c0 & 0x07;
    if (c0 == 0xF0) min2 = 0x90;
    if (c0 == 0xF4) max2 = 0x8F;
  } else {
    return invalide(1);
  }
  for (size_t i = 1; i <= suite; ++i) {
    if (pos + i >= s.size()) return invalide(i);
    unsigned char c = octet(pos + i);
    unsigned char min = i == 1 ? min2 : 0x80, max = i == 1 ? max2 : 0xBF;
    if (c < min || c > max) return invalide(i);
    cp = (cp << 6) | (c & 0x3F);
  }
  pos += suite + 1;
  return cp;
}

void ecrire_utf8(char32_t cp, std::string& sortie) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kRemplacement;
  if (cp < 0x80) {
    sortie += static_cast<char>(cp);
  } else if (cp < 0x800) {
    sortie += static_cast<char>(0xC0 | (cp >> 6));
    sortie += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    sortie += static_cast<char>(0xE0 | (cp >> 12));
    sortie += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (cp >> 18));
    sortie += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace arbrix
