#include "import/identifiants.h"

#include <charconv>

#include "util/caracteres_controle.h"

namespace arbrix {

std::optional<Id> id_rec0(std::string_view xref) {
  const auto premier = xref.find('@');
  if (premier == std::string_view::npos) return std::nullopt;
  const auto second = xref.find('@', premier + 1);
  if (second == std::string_view::npos || second - premier < 2) return std::nullopt;
  const std::string_view chiffres = xref.substr(premier + 2, second - premier - 2);
  if (chiffres.empty()) return std::nullopt;
  for (char c : chiffres) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  Id valeur = 0;
  const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur);
  if (erreur != std::errc() || fin != chiffres.data() + chiffres.size()) return std::nullopt;
  return valeur;
}

std::optional<Id> id_pointeur(std::string_view valeur, Gedcom& gedcom) {
  auto id = id_rec0(valeur);
  if (!id) avertir_identifiant(gedcom, valeur, "pointeur");
  return id;
}

void avertir_identifiant(Gedcom& gedcom, std::string_view xref, std::string_view quoi) {
  *gedcom.console << "\nAttention : identifiant " << texte_affichable(xref)
                  << " non pris en charge (ligne "
                  << gedcom.num_l << ") : " << quoi << " ignoré.\n";
}

}  // namespace arbrix
