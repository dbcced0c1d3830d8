#ifndef ARBRIX_UTIL_TEXTE_H_
#define ARBRIX_UTIL_TEXTE_H_

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace arbrix {

// White space as GEDCOM lines, dates and the configuration file know it:
// blank, tab, CR, LF, VT, FF.
constexpr bool est_blanc(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Whether every byte of the text is ASCII.
constexpr bool est_ascii(std::string_view texte) {
  for (char c : texte) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The text without white space at both ends.
constexpr std::string_view rogner(std::string_view texte) {
  while (!texte.empty() && est_blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && est_blanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

// ASCII case: letters outside A-Z and a-z, and every byte of a multi-byte
// UTF-8 character, are left as they are.
constexpr char minuscule_ascii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string minuscules_ascii(std::string_view texte) {
  std::string sortie(texte);
  for (char& c : sortie) c = minuscule_ascii(c);
  return sortie;
}

constexpr bool egal_sans_casse_ascii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (minuscule_ascii(a[i]) != minuscule_ascii(b[i])) return false;
  }
  return true;
}

// A whole number written in decimal digits (no sign), blanks around it
// ignored; nullopt for any other text and for a number beyond 64 bits.
inline std::optional<std::int64_t> entier_decimal(std::string_view texte) {
  texte = rogner(texte);
  if (texte.empty() || texte.front() < '0' || texte.front() > '9') return std::nullopt;
  std::int64_t n = 0;
  auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
  if (ec != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
  return n;
}

}  // namespace arbrix

#endif  // ARBRIX_UTIL_TEXTE_H_
