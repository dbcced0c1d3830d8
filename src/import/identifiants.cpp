#include "import/identifiants.h"

#include <charconv>

namespace arbrix {

namespace {

bool est_chiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view xref_de(std::string_view valeur) {
  if (valeur.empty() || valeur.front() != '@') return {};
  const auto second = valeur.find('@', 1);
  if (second == std::string_view::npos) return {};
  return valeur.substr(0, second + 1);
}

std::optional<Id> numero_naturel(std::string_view xref) {
  const std::string_view entier = xref_de(xref);
  if (entier.size() < 3) return std::nullopt;
  const std::string_view texte = entier.substr(1, entier.size() - 2);
  std::size_t debut = texte.size();
  while (debut > 0 && est_chiffre(texte[debut - 1])) --debut;
  if (debut == texte.size()) return std::nullopt;
  for (std::size_t i = 0; i < debut; ++i) {
    if (est_chiffre(texte[i])) return std::nullopt;
  }
  Id valeur = 0;
  const char* fin = texte.data() + texte.size();
  const auto [arret, erreur] = std::from_chars(texte.data() + debut, fin, valeur);
  if (erreur != std::errc() || arret != fin) return std::nullopt;
  return valeur;
}

}  // namespace arbrix
