#ifndef ARBRIX_LISTS_PRESOMPTION_VIE_H_
#define ARBRIX_LISTS_PRESOMPTION_VIE_H_

#include <ctime>
#include <optional>
#include <vector>

#include "storage/types.h"

namespace arbrix {

// Days are written aaaammjj as numbers (19261231), so that they compare in
// time order.

// The day a date counts by when it tells whether a person may still be
// living: the last day of the latest date it writes. "1926" and "ABT 1926"
// count by 31 December 1926, "MAR 1926" by 31 March, "BET 1920 AND 1930" by
// 31 December 1930, "AFT 1950" and "BEF 1950" by 31 December 1950. So a
// doubt within what is written protects, and a qualifier never moves the
// date beyond what it writes. nullopt for an event without a date the import
// could read (no d: no DATE line, or a text kept to check).
std::optional<int> jour_de_reference(const InfosDate& date);

// The rule of presumption: persons born within the last `annees` years of
// `aujourd_hui` may be living.
struct ReglePresomption {
  int annees = 100;
  int aujourd_hui = 0;  // aaaammjj
};

// The day `annees` before `aujourd_hui` (the same day of the month): a
// birth on that day or after falls within the last `annees` years.
int jour_limite(const ReglePresomption& regle);

// Today as aaaammjj.
int jour_de(const std::tm& jour);

// What a person's own record tells of his life.
struct VieDeclaree {
  // A death, burial or cremation of any kind, dated or not.
  bool fin_de_vie = false;
  // The reference day of his birth, or failing it of his baptism.
  std::optional<int> naissance;
};

// The reference days of the births of his relatives that have one (the
// relatives without a dated birth or baptism are left out).
struct NaissancesProches {
  std::vector<int> parents, conjoints, enfants;
};

// Whether a person is presumed living, and so kept private: never when his
// life's end is recorded; otherwise when his birth falls within the last
// years of the rule; or, without a birth date, when a parent, a spouse or a
// child was born within them, or when no parent, spouse or child has a birth
// date (nothing tells: the person is protected).
bool presume_vivant(const VieDeclaree& personne, const NaissancesProches& proches,
                    const ReglePresomption& regle);

}  // namespace arbrix

#endif  // ARBRIX_LISTS_PRESOMPTION_VIE_H_
