#include "display/ox_temps.h"

#include <array>

#include "util/utf8.h"

namespace arbrix {

namespace {

constexpr std::array<std::string_view, 12> kNomsComplets = {
    "janvier", "février", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

// The abbreviations of the French locale, from which the three-letter labels
// are drawn.
constexpr std::array<std::string_view, 12> kAbreviations = {
    "janv.", "févr.", "mars", "avr.", "mai",  "juin",
    "juil.", "août",  "sept.", "oct.", "nov.", "déc."};

// The first `n` characters (not bytes) of a UTF-8 text.
std::string premiers_caracteres(std::string_view texte, int n) {
  size_t pos = 0;
  for (int i = 0; i < n && pos < texte.size(); ++i) lire_utf8(texte, pos);
  return std::string(texte.substr(0, pos));
}

// June and July would both be "jui": their abbreviations are changed first.
std::string trois_lettres(std::string_view abreviation) {
  if (abreviation == "juin") abreviation = "jun";
  if (abreviation == "juil.") abreviation = "jul";
  return premiers_caracteres(abreviation, 3);
}

}  // namespace

ListeMois liste_mois(std::string_view type) {
  ListeMois mois;
  for (int m = 1; m <= 12; ++m) {
    mois[m] = type == "3" ? trois_lettres(kAbreviations[m - 1]) : std::string(kNomsComplets[m - 1]);
  }
  return mois;
}

}  // namespace arbrix
