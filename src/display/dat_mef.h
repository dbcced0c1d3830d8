#ifndef ARBRIX_DISPLAY_DAT_MEF_H_
#define ARBRIX_DISPLAY_DAT_MEF_H_

#include <string>
#include <string_view>

#include "display/ox_temps.h"

namespace arbrix {

// How the lists write one stored date (eight digits aaaammjj, 00 for a
// missing month or day).
class DatMef {
 public:
  // The date in format `opt`:
  //   "0"  17/02/1890, 02/1890 or 1890 (the parts down to the first known)
  //   "1"  the same with "-"
  //   "2"  17 fév 1890 (day and year without leading zeros, the known parts
  //        only, month labels of `liste_m`: liste_mois("3"))
  //   "3"  17 février 1890 (liste_m: liste_mois(""))
  // The empty date gives the empty text; a date that is not eight digits
  // gives "Date8NumSvp!"; any other format "àProgrammer". A month that
  // `liste_m` has no label for is written as its number.
  static std::string mef(std::string_view date = "", std::string_view opt = "0",
                         const ListeMois& liste_m = {});
  // The same for a format given as a whole number (its decimal text), as the
  // display options keep it.
  static std::string mef(std::string_view date, int opt, const ListeMois& liste_m = {});
};

}  // namespace arbrix

#endif  // ARBRIX_DISPLAY_DAT_MEF_H_
