#include "import/dates_ecrites.h"

#include "import/gedcom_date.h"

namespace arbrix {

void lire_date_dans(std::string_view valeur, InfosDate& infos, std::string& ecrit) {
  DateGedcom lue = lire_date(valeur);
  infos = std::move(lue.infos);
  ecrit = std::move(lue.ecrit);
}

void sauver_dates_ecrites(EcritureImport& ecriture, Id id,
                          std::initializer_list<std::pair<Evenement, std::string_view>> dates) {
  for (const auto& [evenement, texte] : dates) {
    if (texte.empty()) continue;
    (void)ecriture.sql.sauver_date_ecrite(ecriture.id_db, {evenement, id, std::string(texte)});
  }
}

}  // namespace arbrix
