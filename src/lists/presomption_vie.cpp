#include "lists/presomption_vie.h"

#include <algorithm>
#include <string_view>

#include "lists/periode_date.h"
#include "util/calendrier.h"

namespace arbrix {

namespace {

// The last day of the day, month or year that an aaaammjj text names, as
// aaaammjj; nullopt for a text of another form.
std::optional<int> dernier_jour(std::string_view d) {
  const std::optional<PeriodeDate> jours = jours_nommes(d);
  if (!jours) return std::nullopt;
  const Jour dernier = jour_de_numero(jours->dernier);
  return static_cast<int>(dernier.annee * 10000 + dernier.mois * 100 + dernier.jour);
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
