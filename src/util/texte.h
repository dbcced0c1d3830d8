#ifndef ARBRIX_UTIL_TEXTE_H_
#define ARBRIX_UTIL_TEXTE_H_

#include <string_view>

namespace arbrix {

// White space as GEDCOM lines, dates and the configuration file know it:
// blank, tab, CR, LF, VT, FF.
constexpr bool est_blanc(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The text without white space at both ends.
constexpr std::string_view rogner(std::string_view texte) {
  while (!texte.empty() && est_blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && est_blanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

}  // namespace arbrix

#endif  // ARBRIX_UTIL_TEXTE_H_
