#include "import/mots_date.h"

#include <array>

#include "util/texte.h"
#include "util/utf8.h"

namespace arbrix {

namespace {

// The base letter of a lower-case or capital Latin-1 letter with an accent.
char32_t sans_accent(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;  // Latin-1 capitals
  switch (c) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return 'a';
    case 0xE7: return 'c';
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return 'e';
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return 'i';
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: return 'o';
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return 'u';
    default: return c;
  }
}

// Whether `mot` (a key) is `nom` or its beginning of at least `minimum`
// letters, with an optional final full stop.
bool debut_de(std::string_view mot, std::string_view nom, size_t minimum = 3) {
  if (mot.ends_with('.')) mot.remove_suffix(1);
  return mot.size() >= minimum && mot.size() <= nom.size() && nom.starts_with(mot);
}

// Month names, without accents, of the languages genealogy files are
// written in: English, French, German, Dutch, Spanish, Italian, Portuguese.
constexpr std::array<std::array<std::string_view, 12>, 7> kNomsMois{{
    {"january", "february", "march", "april", "may", "june", "july", "august", "september",
     "october", "november", "december"},
    {"janvier", "fevrier", "mars", "avril", "mai", "juin", "juillet", "aout", "septembre",
     "octobre", "novembre", "decembre"},
    {"januar", "februar", "marz", "april", "mai", "juni", "juli", "august", "september",
     "oktober", "november", "dezember"},
    {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september",
     "oktober", "november", "december"},
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
     "octubre", "noviembre", "diciembre"},
    {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
     "ottobre", "novembre", "dicembre"},
    {"janeiro", "fevereiro", "marco", "abril", "maio", "junho", "julho", "agosto", "setembro",
     "outubro", "novembro", "dezembro"},
}};
constexpr std::array<std::string_view, 12> kMoisFrancaisEcrits{
    "janvier", "février", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

constexpr std::array<std::string_view, 13> kCodesRepublicains{
    "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
    "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
constexpr std::array<std::string_view, 12> kNomsRepublicains{
    "vendemiaire", "brumaire", "frimaire", "nivose",   "pluviose", "ventose",
    "germinal",    "floreal",  "prairial", "messidor", "thermidor", "fructidor"};
constexpr std::array<std::string_view, 12> kNomsRepublicainsEcrits{
    "vendémiaire", "brumaire", "frimaire", "nivôse",   "pluviôse", "ventôse",
    "germinal",    "floréal",  "prairial", "messidor", "thermidor", "fructidor"};

constexpr std::array<std::string_view, 13> kCodesHebreux{
    "TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS", "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
constexpr std::array<std::string_view, 13> kNomsHebreux{
    "tichri", "hechvan", "kislev", "tevet", "chevat", "adar", "adar II",
    "nissan", "iyar",    "sivan",  "tamouz", "av",    "eloul"};

template <size_t N>
int rang(const std::array<std::string_view, N>& noms, std::string_view mot) {
  for (size_t i = 0; i < N; ++i) {
    if (noms[i] == mot) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

std::string cle_mot(std::string_view mot) {
  std::string cle;
  for (size_t pos = 0; pos < mot.size();) ecrire_utf8(sans_accent(lire_utf8(mot, pos)), cle);
  return cle;
}

std::optional<Calendrier> calendrier_marque(std::string_view mot) {
  if (mot == "@#DGREGORIAN@" || mot == "GREGORIAN") return Calendrier::Gregorien;
  if (mot == "@#DJULIAN@" || mot == "JULIAN") return Calendrier::Julien;
  if (mot == "@#DHEBREW@" || mot == "HEBREW") return Calendrier::Hebreu;
  if (mot == "@#DFRENCH R@" || mot == "FRENCH_R") return Calendrier::Republicain;
  if (mot == "ROMAN" || mot == "UNKNOWN") return Calendrier::Inconnu;
  if (mot.size() > 4 && mot.starts_with("@#D") && mot.ends_with('@')) return Calendrier::Inconnu;
  if (mot.size() > 1 && mot.front() == '_') {
    for (char c : mot.substr(1)) {
      if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return std::nullopt;
    }
    return Calendrier::Inconnu;
  }
  return std::nullopt;
}

int mois_gregorien(std::string_view mot) {
  // The GEDCOM months, which nearly every date writes, without folding.
  static constexpr std::array<std::string_view, 12> kCodes{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  if (const int code = rang(kCodes, mot)) return code;
  // "jui" begins both juin and juillet: it names neither.
  const std::string cle = cle_mot(mot);
  int trouve = 0;
  for (const auto& langue : kNomsMois) {
    for (size_t i = 0; i < 12; ++i) {
      if (!debut_de(cle, langue[i])) continue;
      const int mois = static_cast<int>(i) + 1;
      if (trouve != 0 && trouve != mois) return 0;
      trouve = mois;
    }
  }
  return trouve;
}

int mois_republicain(std::string_view mot) {
  const std::string cle = cle_mot(mot);
  std::string code;
  for (char c : cle) code += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (const int r = rang(kCodesRepublicains, code)) return r;
  return rang(kNomsRepublicains, cle);
}

bool nom_mois_republicain(std::string_view mot) { return rang(kNomsRepublicains, cle_mot(mot)) > 0; }

int mois_hebreu(std::string_view mot) {
  std::string code(mot);
  for (char& c : code) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return rang(kCodesHebreux, code);
}

std::optional<int> nombre_romain(std::string_view mot) {
  if (mot.empty() || mot.size() > 15) return std::nullopt;
  const auto valeur = [](char c) {
    switch (minuscule_ascii(c)) {
      case 'i': return 1;
      case 'v': return 5;
      case 'x': return 10;
      case 'l': return 50;
      case 'c': return 100;
      case 'd': return 500;
      case 'm': return 1000;
      default: return 0;
    }
  };
  int total = 0;
  for (size_t i = 0; i < mot.size(); ++i) {
    const int v = valeur(mot[i]);
    if (v == 0) return std::nullopt;
    const int suivant = i + 1 < mot.size() ? valeur(mot[i + 1]) : 0;
    total += suivant > v ? -v : v;
  }
  // Only the usual way of writing the number counts ("IIII", "VX" do not).
  if (total < 1 || total > 3999 || !egal_sans_casse_ascii(romain(total), mot)) return std::nullopt;
  return total;
}

std::string romain(int nombre) {
  static constexpr std::array<std::pair<int, std::string_view>, 13> kChiffres{{
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
  std::string texte;
  for (const auto& [valeur, chiffres] : kChiffres) {
    while (nombre >= valeur) {
      texte += chiffres;
      nombre -= valeur;
    }
  }
  return texte;
}

std::string nom_mois_francais(int mois) {
  return mois >= 1 && mois <= 12 ? std::string(kMoisFrancaisEcrits[mois - 1]) : std::string();
}

std::string nom_republicain(int mois) {
  return mois >= 1 && mois <= 12 ? std::string(kNomsRepublicainsEcrits[mois - 1]) : std::string();
}

std::string nom_hebreu(int mois, bool annee_embolismique) {
  if (mois < 1 || mois > 13) return {};
  if (mois == 6 && annee_embolismique) return "adar I";
  return std::string(kNomsHebreux[mois - 1]);
}

}  // namespace arbrix
