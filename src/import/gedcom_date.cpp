#include "import/gedcom_date.h"

#include <array>
#include <atomic>
#include <optional>
#include <tuple>
#include <vector>

#include "util/calendrier.h"
#include "util/heure_locale.h"
#include "util/texte.h"
#include "util/utf8.h"

namespace arbrix {

namespace {

std::atomic<int> annee_fixee{0};

bool est_chiffre(char c) { return c >= '0' && c <= '9'; }

bool que_des_chiffres(std::string_view mot) {
  if (mot.empty()) return false;
  for (char c : mot) {
    if (!est_chiffre(c)) return false;
  }
  return true;
}

// Value of a run of ASCII digits, saturated far above any year or day.
long long valeur_chiffres(std::string_view chiffres) {
  constexpr long long plafond = 1'000'000'000'000LL;
  long long v = 0;
  for (char c : chiffres) {
    v = v * 10 + (c - '0');
    if (v > plafond) return plafond;
  }
  return v;
}

// Splits at every single blank: two blanks in a row give an empty word, and
// the empty text gives one empty word.
std::vector<std::string_view> mots(std::string_view s) {
  std::vector<std::string_view> resultat;
  size_t debut = 0;
  while (true) {
    size_t blanc = s.find(' ', debut);
    if (blanc == std::string_view::npos) {
      resultat.push_back(s.substr(debut));
      return resultat;
    }
    resultat.push_back(s.substr(debut, blanc - debut));
    debut = blanc + 1;
  }
}

std::string joindre(const std::vector<std::string_view>& liste) {
  std::string s;
  for (size_t i = 0; i < liste.size(); ++i) {
    if (i > 0) s += ' ';
    s += liste[i];
  }
  return s;
}

std::string remplacer_tout(std::string s, std::string_view quoi, std::string_view par) {
  size_t pos = 0;
  while ((pos = s.find(quoi, pos)) != std::string::npos) {
    s.replace(pos, quoi.size(), par);
    pos += par.size();
  }
  return s;
}

// Upper case of the letters a month key can hold: ASCII and the Latin-1
// letters (é gives É, û gives Û).
char32_t majuscule(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  return c;
}

std::string padde(std::string_view texte, size_t largeur) {
  std::string s(texte);
  if (s.size() < largeur) s.insert(0, largeur - s.size(), '0');
  return s.substr(s.size() - largeur);
}

std::pair<std::string, std::string> par_recherche_annee(std::string_view texte) {
  std::string annee = avec_annee(texte);
  std::string d = annee.empty() ? std::string() : format_dt(annee, "0", "0");
  return {d, std::string(texte)};
}

}  // namespace

int annee_courante() {
  int fixee = annee_fixee.load();
  if (fixee != 0) return fixee;
  return heure_locale().tm_year + 1900;
}

void fixer_annee_courante(int annee) { annee_fixee.store(annee); }

std::string format_dt(std::string_view annee, std::string_view mois, std::string_view jour) {
  return padde(annee, 4) + padde(mois, 2) + padde(jour, 2);
}

std::string format_dt(long annee, long mois, long jour) {
  return format_dt(std::to_string(annee), std::to_string(mois), std::to_string(jour));
}

std::string mois2num(std::string_view mot) {
  std::u32string cle;
  size_t pos = 0;
  while (pos < mot.size() && cle.size() < 3) cle += majuscule(lire_utf8(mot, pos));
  std::string texte;
  for (char32_t c : cle) ecrire_utf8(c, texte);

  struct Mois {
    std::string_view cle;
    const char* numero;
  };
  static constexpr Mois table[] = {
      {"JAN", "1"},  {"FEB", "2"},  {"FEV", "2"},      {"F\u00C9V", "2"}, {"MAR", "3"},
      {"APR", "4"},  {"AVR", "4"},  {"MAY", "5"},      {"MAI", "5"},      {"JUN", "6"},
      {"JUL", "7"},  {"AUG", "8"},  {"AOU", "8"},      {"AO\u00DB", "8"}, {"SEP", "9"},
      {"OCT", "10"}, {"NOV", "11"}, {"DEC", "12"},     {"D\u00C9C", "12"},
  };
  for (const Mois& m : table) {
    if (m.cle == texte) return m.numero;
  }
  return {};
}

std::string avec_annee(std::string_view texte) {
  std::vector<std::string_view> series;
  for (size_t i = 0; i < texte.size();) {
    if (!est_chiffre(texte[i])) {
      ++i;
      continue;
    }
    size_t debut = i;
    while (i < texte.size() && est_chiffre(texte[i])) ++i;
    series.push_back(texte.substr(debut, i - debut));
  }
  auto unique_candidat = [&](size_t longueur, long long minimum) -> std::optional<std::string> {
    std::vector<std::string_view> candidats;
    for (std::string_view s : series) {
      if (s.size() == longueur && valeur_chiffres(s) >= minimum) candidats.push_back(s);
    }
    if (candidats.empty()) return std::nullopt;
    return candidats.size() == 1 ? std::string(candidats.front()) : std::string();
  };
  if (auto a = unique_candidat(4, 0)) return *a;
  if (auto a = unique_candidat(3, 0)) return *a;
  if (auto a = unique_candidat(2, 32)) return *a;
  return {};
}

std::pair<std::string, std::string> eval_date(std::string_view texte) {
  std::vector<std::string_view> m = mots(texte);
  std::string_view jour = "0", mois, annee;
  switch (m.size()) {
    case 1:
      if (!que_des_chiffres(m[0])) return par_recherche_annee(texte);
      if (valeur_chiffres(m[0]) > annee_courante()) return {std::string(), std::string(texte)};
      return {format_dt(m[0], "0", "0"), std::string()};
    case 2:
      mois = m[0];
      annee = m[1];
      if (!que_des_chiffres(annee)) return par_recherche_annee(texte);
      break;
    case 3:
      jour = m[0];
      mois = m[1];
      annee = m[2];
      if (!que_des_chiffres(jour) || !que_des_chiffres(annee)) return par_recherche_annee(texte);
      break;
    default:
      return par_recherche_annee(texte);
  }

  std::string numero = mois2num(mois);
  if (numero.empty()) return {format_dt(annee, "0", "0"), std::string(texte)};
  long long j = valeur_chiffres(jour);
  if (j > 0 && !date_existe(valeur_chiffres(annee), std::stoll(numero), j)) {
    return {format_dt(annee, "0", "0"), std::string(texte)};
  }
  return {format_dt(annee, numero, jour), std::string()};
}

InfosDate date(std::string_view valeur) {
  std::string v(rogner(valeur));
  InfosDate r{"X", "X", "", "", "", ""};
  std::vector<std::string_view> w = mots(v);
  std::vector<std::string_view> w2;
  auto premier = [&](std::string_view mot) { return !w.empty() && w.front() == mot; };
  auto retirer_premier = [&] { w.erase(w.begin()); };

  if (premier("CAL")) {
    r.q = "C";
    retirer_premier();
  } else if (premier("EST")) {
    r.q = "E";
    retirer_premier();
  }

  bool entre = false;
  if (premier("FROM")) {
    if (v.find(" TO ") != std::string::npos) {
      v = remplacer_tout(remplacer_tout(v, "FROM", "BET"), "TO", "AND");
      entre = true;
    } else {
      r.t = "D";
      retirer_premier();
    }
  }

  if (entre || premier("BET")) {
    r.t = "E";
    size_t p = v.find(" AND ");
    std::string_view vue(v);
    std::string_view debut = vue.size() > 4 ? vue.substr(4) : std::string_view();
    if (p != std::string::npos) {
      debut = p > 4 ? vue.substr(4, p - 4) : std::string_view();
      w2 = mots(rogner(vue.substr(p + 5)));
    }
    w = mots(debut);
  }

  if (premier("ABT")) {
    r.t = "R";
    retirer_premier();
  } else if (premier("BEF")) {
    r.t = "V";
    retirer_premier();
  } else if (premier("AFT")) {
    r.t = "P";
    retirer_premier();
  }

  if (premier("TO")) {
    r.t = "J";
    retirer_premier();
    w2 = std::move(w);
    w.clear();
  }

  std::string v1 = joindre(w);
  std::string v2 = joindre(w2);
  if (!v1.empty()) std::tie(r.d, r.c) = eval_date(v1);
  if (!v2.empty()) std::tie(r.d2, r.c2) = eval_date(v2);
  return r;
}

}  // namespace arbrix
