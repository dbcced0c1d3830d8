#ifndef ARBRIX_UTIL_CALENDRIERS_ICU_H_
#define ARBRIX_UTIL_CALENDRIERS_ICU_H_

#include <optional>

#include "util/calendrier.h"

namespace arbrix {

// The Julian and Hebrew calendars, by ICU's calendars. Dates before our era
// have no Gregorian day here: every function then answers nullopt.

// The Gregorian day of a day of the Julian calendar (1 January 1700 Julian is
// 11 January 1700); nullopt when the Julian calendar has no such day.
std::optional<Jour> jour_julien(long long annee, int mois, int jour);

// Hebrew months in the order GEDCOM lists them: 1 TSH (Tishri) to 13 ELL
// (Elul); 6 ADR is Adar in a common year and Adar I in a leap year, 7 ADS
// (Adar II) exists in leap years only.
inline constexpr int kAdar = 6;
inline constexpr int kAdarSheni = 7;

// Leap (embolismic) years of the Hebrew calendar: 7 in each cycle of 19.
constexpr bool annee_hebraique_embolismique(long long annee) {
  return ((7 * annee + 1) % 19 + 19) % 19 < 7;
}

// The Gregorian days a Hebrew date names: a day, a month (jour 0: all its
// days) or a year (mois 0 and jour 0: 1 Tishri to 29 Elul); nullopt when the
// calendar has no such date.
std::optional<Periode> periode_hebraique(long long annee, int mois, int jour);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_CALENDRIERS_ICU_H_
