#ifndef ARBRIX_UTIL_CALENDRIER_H_
#define ARBRIX_UTIL_CALENDRIER_H_

#include <array>
#include <cstddef>

namespace arbrix {

// Gregorian leap years.
constexpr bool annee_bissextile(long long annee) {
  return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

// Whether the day exists: a month from 1 to 12, a day from 1 to the month's
// length (29 February in leap years only).
constexpr bool date_existe(long long annee, long long mois, long long jour) {
  constexpr std::array<int, 12> kJours{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois < 1 || mois > 12 || jour < 1) return false;
  const long long dernier = kJours[static_cast<std::size_t>(mois - 1)] +
                            (mois == 2 && annee_bissextile(annee) ? 1 : 0);
  return jour <= dernier;
}

}  // namespace arbrix

#endif  // ARBRIX_UTIL_CALENDRIER_H_
