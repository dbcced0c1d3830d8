#include "lists/presomption_vie.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "util/calendrier.h"

namespace arbrix {

namespace {

// The last day of the day, month or year that an aaaammjj text names
// (00 for a missing month or day); nullopt for a text of another form.
std::optional<int> dernier_jour(std::string_view d) {
  if (d.size() != 8) return std::nullopt;
  int nombre = 0;
  const auto [fin, erreur] = std::from_chars(d.data(), d.data() + d.size(), nombre);
  if (erreur != std::errc{} || fin != d.data() + d.size()) return std::nullopt;
  const int annee = nombre / 10000, mois = nombre / 100 % 100, jour = nombre % 100;
  if (mois < 1 || mois > 12) return annee * 10000 + 1231;
  if (jour == 0) return annee * 10000 + mois * 100 + jours_dans_mois(annee, mois);
  return nombre;
}

}  // namespace

std::optional<int> jour_de_reference(const InfosDate& date) {
  const std::optional<int> premiere = dernier_jour(date.d);
  if (!premiere) return std::nullopt;
  // A range ("BET ... AND ...", "FROM ... TO ...") counts by its second date.
  return std::max(*premiere, dernier_jour(date.d2).value_or(*premiere));
}

int jour_limite(const ReglePresomption& regle) { return regle.aujourd_hui - regle.annees * 10000; }

int jour_de(const std::tm& jour) {
  return (jour.tm_year + 1900) * 10000 + (jour.tm_mon + 1) * 100 + jour.tm_mday;
}

bool presume_vivant(const VieDeclaree& personne, const NaissancesProches& proches,
                    const ReglePresomption& regle) {
  if (personne.fin_de_vie) return false;
  const int limite = jour_limite(regle);
  if (personne.naissance) return *personne.naissance >= limite;
  const auto recent = [limite](int naissance) { return naissance >= limite; };
  // A parent born within the years has a child younger still.
  if (std::ranges::any_of(proches.parents, recent) || std::ranges::any_of(proches.conjoints, recent) ||
      std::ranges::any_of(proches.enfants, recent)) {
    return true;
  }
  return proches.parents.empty() && proches.conjoints.empty() && proches.enfants.empty();
}

}  // namespace arbrix
