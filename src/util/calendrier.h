#ifndef ARBRIX_UTIL_CALENDRIER_H_
#define ARBRIX_UTIL_CALENDRIER_H_

#include <array>
#include <cstddef>

namespace arbrix {

// Gregorian leap years.
constexpr bool annee_bissextile(long long annee) {
  return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

// The days of a month from 1 to 12 (29 for February in leap years).
constexpr int jours_dans_mois(long long annee, long long mois) {
  constexpr std::array<int, 12> kJours{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kJours[static_cast<std::size_t>(mois - 1)] + (mois == 2 && annee_bissextile(annee) ? 1 : 0);
}

// Whether the day exists: a month from 1 to 12, a day from 1 to the month's
// length (29 February in leap years only).
constexpr bool date_existe(long long annee, long long mois, long long jour) {
  if (mois < 1 || mois > 12 || jour < 1) return false;
  return jour <= jours_dans_mois(annee, mois);
}

// One day of the proleptic Gregorian calendar (years of our era counted from
// 1; year 0 is 1 BC).
struct Jour {
  long long annee = 0;
  int mois = 0, jour = 0;
  bool operator==(const Jour&) const = default;
};

// The days from `premier` to `dernier`, both included.
struct Periode {
  Jour premier, dernier;
  bool operator==(const Periode&) const = default;
};

// The days between 1 January 1970 and the day (negative before it); and back.
// Exact over any range a date can hold.
constexpr long long numero_jour(const Jour& j) {
  const long long a = j.annee - (j.mois <= 2 ? 1 : 0);
  const long long ere = (a >= 0 ? a : a - 399) / 400;
  const long long annee_ere = a - ere * 400;
  const long long jour_annee = (153 * (j.mois + (j.mois > 2 ? -3 : 9)) + 2) / 5 + j.jour - 1;
  const long long jour_ere = annee_ere * 365 + annee_ere / 4 - annee_ere / 100 + jour_annee;
  return ere * 146097 + jour_ere - 719468;
}

constexpr Jour jour_de_numero(long long n) {
  n += 719468;
  const long long ere = (n >= 0 ? n : n - 146096) / 146097;
  const long long jour_ere = n - ere * 146097;
  const long long annee_ere =
      (jour_ere - jour_ere / 1460 + jour_ere / 36524 - jour_ere / 146096) / 365;
  const long long jour_annee = jour_ere - (365 * annee_ere + annee_ere / 4 - annee_ere / 100);
  const long long mp = (5 * jour_annee + 2) / 153;
  const int jour = static_cast<int>(jour_annee - (153 * mp + 2) / 5 + 1);
  const int mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Jour{annee_ere + ere * 400 + (mois <= 2 ? 1 : 0), mois, jour};
}

}  // namespace arbrix

#endif  // ARBRIX_UTIL_CALENDRIER_H_
