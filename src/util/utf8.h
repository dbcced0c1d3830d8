#ifndef ARBRIX_UTIL_UTF8_H_
#define ARBRIX_UTIL_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace arbrix {

inline constexpr char32_t kRemplacement = 0xFFFD;

// Reads the UTF-8 character at `pos` and moves `pos` past it. An ill-formed
// sequence (overlong form, surrogate, above U+10FFFF, cut short) gives
// kRemplacement and `pos` moves past its longest valid prefix only, so that
// each invalid subsequence is replaced once, as Unicode recommends.
// `valide`, when given, tells whether the character was well formed.
char32_t lire_utf8(std::string_view s, size_t& pos, bool* valide = nullptr);

// Whether a byte continues a multi-byte UTF-8 character.
constexpr bool suite_utf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The characters of a UTF-8 text (code points, as a MySQL column counts
// them): its bytes that do not continue a character.
constexpr size_t nombre_caracteres(std::string_view texte) {
  size_t n = 0;
  for (char c : texte) n += suite_utf8(c) ? 0 : 1;
  return n;
}

// Appends the UTF-8 form of a code point (surrogates and values above
// U+10FFFF give U+FFFD).
void ecrire_utf8(char32_t cp, std::string& sortie);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_UTF8_H_
