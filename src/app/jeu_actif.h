#ifndef ARBRIX_APP_JEU_ACTIF_H_
#define ARBRIX_APP_JEU_ACTIF_H_

#include "storage/sql.h"
#include "util/statut.h"

namespace arbrix {

// Whether `id_db` is still the store's active dataset: it exists and the
// store marks it as active. A tool window opened on a dataset checks it
// before it writes anything from it, since another window or program (the
// main window's choice, arbrix_suppr, another user of a shared store) may
// have changed it meanwhile. A store that cannot be read gives false with
// its failure.
Resultat<bool> toujours_actif(Sql& connexion, Id id_db);

}  // namespace arbrix

#endif  // ARBRIX_APP_JEU_ACTIF_H_
