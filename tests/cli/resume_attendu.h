#ifndef ARBRIX_TESTS_CLI_RESUME_ATTENDU_H_
#define ARBRIX_TESTS_CLI_RESUME_ATTENDU_H_

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace arbrix::test {

// A person as table individu holds it.
struct Individu {
  long long id = 0;
  std::string prenom, patronyme, naissance, deces;
};

// The person summary of the lists, written again from the rules of the
// display options, apart from the program's own code, to check it against.

// A stored date (aaaammjj, 00 for an unknown month or day) in format '0' to '3'.
inline std::string date_attendue(const std::string& date, char format) {
  if (date.empty()) return "";
  if (date.size() != 8 || !std::all_of(date.begin(), date.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return "Date8NumSvp!";
  }
  const std::string annee = date.substr(0, 4), mois = date.substr(4, 2), jour = date.substr(6, 2);
  if (format == '0' || format == '1') {
    const std::string sep = format == '0' ? "/" : "-";
    if (jour != "00") return jour + sep + mois + sep + annee;
    return mois != "00" ? mois + sep + annee : annee;
  }
  static const std::vector<std::string> kCourts = {"jan", "fév", "mar", "avr", "mai", "jun",
                                                   "jul", "aoû", "sep", "oct", "nov", "déc"};
  static const std::vector<std::string> kLongs = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                                  "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  std::string texte;
  auto ajouter = [&texte](const std::string& partie) { texte += (texte.empty() ? "" : " ") + partie; };
  if (jour != "00") ajouter(std::to_string(std::stoi(jour)));
  if (mois != "00") ajouter((format == '2' ? kCourts : kLongs).at(std::stoi(mois) - 1));
  if (std::stoi(annee) != 0) ajouter(std::to_string(std::stoi(annee)));
  return texte;
}

inline std::string majuscules_icu(const std::string& texte) {
  std::string sortie;
  icu::UnicodeString::fromUTF8(texte).toUpper(icu::Locale::getRoot()).toUTF8String(sortie);
  return sortie;
}

// The character after the first "[", when it is 0 to 3; '0' otherwise.
inline char format_attendu(const std::string& options) {
  const std::size_t crochet = options.find('[');
  if (crochet == std::string::npos || crochet + 1 >= options.size()) return '0';
  const char format = options[crochet + 1];
  return format >= '0' && format <= '3' ? format : '0';
}

inline std::string dates_attendues(const Individu& p, const std::string& options) {
  auto a = [&options](const char* jeton) { return options.find(jeton) != std::string::npos; };
  const std::string deces = p.deces == "_" ? "" : p.deces;
  if (!a("dt") || (p.naissance.empty() && deces.empty())) return "";
  const char format = format_attendu(options);
  std::string texte = a("dte") ? " " : " - ";
  if (!a(":")) return texte + date_attendue(p.naissance, format) + "-" + date_attendue(deces, format);
  if (!p.naissance.empty()) texte += "dn: " + date_attendue(p.naissance, format) + (deces.empty() ? "" : " ");
  if (!deces.empty()) texte += "dd: " + date_attendue(deces, format);
  return texte;
}

// `options` as the user wrote it: its tokens count in any case.
inline std::string resume_attendu(const Individu& p, std::string options) {
  std::transform(options.begin(), options.end(), options.begin(), [](unsigned char c) { return std::tolower(c); });
  auto a = [&options](const char* jeton) { return options.find(jeton) != std::string::npos; };
  const std::string nom = a("maj") ? majuscules_icu(p.patronyme) : p.patronyme;
  const std::string sep = a(",") ? ", " : " ";
  std::string texte = a("np") ? nom + sep + p.prenom : p.prenom + sep + nom;
  if (a("#")) {
    std::string numero = "#" + std::to_string(p.id);
    if (a("()")) numero = "(" + numero + ")";
    texte = a("av") ? numero + " " + texte : texte + " " + numero;
  }
  return texte + dates_attendues(p, options);
}

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_CLI_RESUME_ATTENDU_H_
