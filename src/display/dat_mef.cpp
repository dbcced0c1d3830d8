#include "display/dat_mef.h"

#include <algorithm>

namespace arbrix {

namespace {

bool huit_chiffres(std::string_view date) {
  return date.size() == 8 && std::all_of(date.begin(), date.end(), [](char c) {
           return c >= '0' && c <= '9';
         });
}

int valeur(std::string_view chiffres) {
  int v = 0;
  for (char c : chiffres) v = v * 10 + (c - '0');
  return v;
}

// Formats 0 and 1: the parts down to the first known one, leading zeros kept.
std::string numerique(std::string_view date, char separateur) {
  const std::string_view annee = date.substr(0, 4), mois = date.substr(4, 2), jour = date.substr(6, 2);
  std::string texte;
  if (jour != "00") {
    texte.append(jour).push_back(separateur);
    texte.append(mois).push_back(separateur);
  } else if (mois != "00") {
    texte.append(mois).push_back(separateur);
  }
  return texte.append(annee);
}

// Formats 2 and 3: the known parts only, in words.
std::string en_lettres(std::string_view date, const ListeMois& liste_m) {
  std::string texte;
  auto ajouter = [&texte](const std::string& partie) {
    if (!texte.empty()) texte += ' ';
    texte += partie;
  };
  const int annee = valeur(date.substr(0, 4)), mois = valeur(date.substr(4, 2)),
            jour = valeur(date.substr(6, 2));
  if (jour > 0) ajouter(std::to_string(jour));
  if (mois > 0) {
    auto label = liste_m.find(mois);
    ajouter(label != liste_m.end() ? label->second : std::to_string(mois));
  }
  if (annee > 0) ajouter(std::to_string(annee));
  return texte;
}

}  // namespace

std::string DatMef::mef(std::string_view date, std::string_view opt, const ListeMois& liste_m) {
  if (date.empty()) return "";
  if (!huit_chiffres(date)) return "Date8NumSvp!";
  if (opt == "0") return numerique(date, '/');
  if (opt == "1") return numerique(date, '-');
  if (opt == "2" || opt == "3") return en_lettres(date, liste_m);
  return "àProgrammer";
}

std::string DatMef::mef(std::string_view date, int opt, const ListeMois& liste_m) {
  return mef(date, std::string_view(std::to_string(opt)), liste_m);
}

}  // namespace arbrix
