#ifndef ARBRIX_DISPLAY_MEF_INFOS_H_
#define ARBRIX_DISPLAY_MEF_INFOS_H_

#include <string>
#include <string_view>

#include "storage/sql.h"

namespace arbrix {

// The person summary read from the store, on the connection of the window
// or command that asks for it (it opens none of its own).
class Mef_Infos {
 public:
  explicit Mef_Infos(Sql& connexion) : connexion_(connexion) {}

  // The summary of person `id_pers` of dataset `id_db` under the display
  // option string `opt` or, when `opt` is empty, under the stored one (read
  // at each call). A person that is not stored has empty names and dates:
  // only what the options add remains ("  (#12)" under "pndt:#()"). Store
  // errors are on the connection's console; the summary is then built from
  // the defaults the store gives ("pn", empty texts). A list builds its
  // lines with MiseEnFormePersonne instead, reading the options once.
  std::string info_pers(Id id_db, Id id_pers, std::string_view opt = "");
  // The same for a person already read (the store's info_pers).
  std::string resume(Id id_pers, const InfoPers& personne, std::string_view opt = "");

 private:
  Sql& connexion_;
};

}  // namespace arbrix

#endif  // ARBRIX_DISPLAY_MEF_INFOS_H_
