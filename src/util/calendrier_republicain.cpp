#include "util/calendrier_republicain.h"

namespace arbrix {

namespace {

constexpr long long kPremierJour = numero_jour(Jour{1792, 9, 22});
constexpr long long kDernierJour = numero_jour(Jour{1805, 12, 31});

constexpr bool sextile(int annee) { return annee == 3 || annee == 7 || annee == 11; }

constexpr int jours_complementaires(int annee) { return sextile(annee) ? 6 : 5; }

// The number of 1 vendémiaire of the year.
constexpr long long debut_annee(int annee) {
  long long n = kPremierJour;
  for (int a = 1; a < annee; ++a) n += 360 + jours_complementaires(a);
  return n;
}

static_assert(jour_de_numero(debut_annee(10) + 11) == Jour{1801, 10, 4});
static_assert(jour_de_numero(debut_annee(14) + 3 * 30 + 9) == Jour{1805, 12, 31});

}  // namespace

std::optional<Periode> periode_republicaine(int annee, int mois, int jour) {
  if (annee < 1 || annee > kDerniereAnneeRepublicaine) return std::nullopt;
  if (mois < 0 || mois > kJoursComplementaires || (mois == 0 && jour != 0)) return std::nullopt;
  const int longueur_mois = mois == kJoursComplementaires ? jours_complementaires(annee) : 30;
  if (jour < 0 || jour > longueur_mois) return std::nullopt;

  const long long debut = debut_annee(annee);
  long long premier = debut, dernier = debut + 360 + jours_complementaires(annee) - 1;
  if (mois > 0) {
    premier = debut + (mois - 1) * 30;
    dernier = premier + longueur_mois - 1;
  }
  if (jour > 0) premier = dernier = debut + (mois - 1) * 30 + jour - 1;
  if (premier > kDernierJour) return std::nullopt;
  if (dernier > kDernierJour) dernier = kDernierJour;
  return Periode{jour_de_numero(premier), jour_de_numero(dernier)};
}

}  // namespace arbrix
