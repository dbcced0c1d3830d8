#include "lists/pseudonymes.h"

#include <cstdio>

#include "util/ox_strutl.h"

namespace arbrix {

namespace {

std::string numero(const char* prefixe, long n) {
  char chiffres[24];
  std::snprintf(chiffres, sizeof chiffres, "%06ld", n);
  return prefixe + std::string(chiffres);
}

}  // namespace

const std::string& Pseudonymes::pseudonyme(Table& table, std::string cle, const char* prefixe) {
  auto [place, nouvelle] = table.pseudonymes.try_emplace(std::move(cle));
  if (nouvelle) place->second = numero(prefixe, ++table.compteur);
  return place->second;
}

const std::string& Pseudonymes::nom(std::string_view patronyme) {
  return pseudonyme(noms_, normaliser(patronyme), "Nom_");
}

const std::string& Pseudonymes::prenoms(std::string_view prenoms) {
  return pseudonyme(prenoms_, std::string(prenoms), "Prénom_");
}

std::string Pseudonymes::auteur() { return numero("Auteur_", ++auteurs_); }

std::string Pseudonymes::nom_complet(std::string_view valeur) {
  const auto barre = valeur.find('/');
  std::string_view patronyme;
  if (barre != std::string_view::npos) {
    patronyme = valeur.substr(barre + 1);
    patronyme = patronyme.substr(0, patronyme.find('/'));
  }
  std::string texte = prenoms(valeur.substr(0, barre));
  texte += '/';
  texte += nom(patronyme);
  texte += '/';
  return texte;
}

}  // namespace arbrix
