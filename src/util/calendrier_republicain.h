#ifndef ARBRIX_UTIL_CALENDRIER_REPUBLICAIN_H_
#define ARBRIX_UTIL_CALENDRIER_REPUBLICAIN_H_

#include <optional>

#include "util/calendrier.h"

namespace arbrix {

// The French Republican calendar as France used it, from 1 vendémiaire an I
// (22 September 1792) to 10 nivôse an XIV (31 December 1805): twelve months of
// 30 days, then the complementary days, 5 or 6 in the years III, VII and XI
// (the years the calendar made leap while it was in use).

// Month 13 is the complementary days.
inline constexpr int kJoursComplementaires = 13;
inline constexpr int kDerniereAnneeRepublicaine = 14;

// The Gregorian days a Republican date names: a day (jour 1 to 30, or to 5 or
// 6 of the complementary days), a month (jour 0: all its days), a year (mois
// 0 and jour 0). nullopt when France never lived that date: a year outside I
// to XIV, a day its month has not, a day after 10 nivôse an XIV. A month or
// year that the calendar's end cut short ends on 31 December 1805.
std::optional<Periode> periode_republicaine(int annee, int mois, int jour);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_CALENDRIER_REPUBLICAIN_H_
