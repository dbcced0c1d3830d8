#ifndef ARBRIX_DISPLAY_DATE_NUANCEE_H_
#define ARBRIX_DISPLAY_DATE_NUANCEE_H_

#include <functional>
#include <string>

#include "storage/types.h"

namespace arbrix {

// Writes one stored date (aaaammjj) as the caller shows dates.
using EcrireDate = std::function<std::string(const std::string&)>;

// A date record in words that say how certain it is: "vers 1747",
// "av. 1806", "ap. 1900", "entre 1800 et 1810", "depuis 1850",
// "jusqu'à 1860", after "calc. " or "est. " for a calculated or estimated
// date; a certain date is its date alone. Each stored date is written by
// `ecrire`. Empty when the record names no date (nor does a death date "_");
// a "between" lacking its end is "after" its start.
std::string date_nuancee(const InfosDate& date, const EcrireDate& ecrire);

}  // namespace arbrix

#endif  // ARBRIX_DISPLAY_DATE_NUANCEE_H_
