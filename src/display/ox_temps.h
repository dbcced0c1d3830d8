#ifndef ARBRIX_DISPLAY_OX_TEMPS_H_
#define ARBRIX_DISPLAY_OX_TEMPS_H_

#include <map>
#include <string>
#include <string_view>

namespace arbrix {

// Month number (1 to 12) to its label.
using ListeMois = std::map<int, std::string>;

// The French month labels, whatever locale the machine has (the interface is
// French): with `type` "3" the abbreviated names reduced to three characters
// after "juin" gives "jun" and "juil." gives "jul" (jan, fév, mar... aoû,
// déc), with any other type the full names (janvier... décembre).
ListeMois liste_mois(std::string_view type);

}  // namespace arbrix

#endif  // ARBRIX_DISPLAY_OX_TEMPS_H_
