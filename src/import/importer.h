#ifndef ARBRIX_IMPORT_IMPORTER_H_
#define ARBRIX_IMPORT_IMPORTER_H_

#include <string>

#include "import/ticket.h"
#include "storage/sql.h"

namespace arbrix {

// What an import returns. statut is "ok" after a complete run, empty after an
// early stop; the counts and the duration (H:MM:SS) are set after a complete
// run only. After an early stop, ligne_arret and raison say where and why (a
// file that cannot be read stops at line 0). nbr_ind_refuses counts the
// person records of a complete run that the store did not keep (a key met
// twice, a full disk): the run went to its end, but the dataset is not whole.
struct ResultatImport {
  std::string statut;
  long nbr_bloc_I = 0;
  long nbr_bloc_F = 0;
  std::string duree;
  long ligne_arret = 0;
  std::string raison;
  long nbr_ind_refuses = 0;
  bool complet() const { return statut == "ok"; }
};

// Imports the GEDCOM file `chemin` into the dataset id_db (whose bdd row
// exists), through a connection of its own opened with `prm`. Progress
// tickets go to `sink` (may be null) every 53 lines; the last ticket is
// IMPORT_FINISHED, whose value is empty after a complete run whose persons
// are all in the store and otherwise the text to show ("Importation
// interrompue à la ligne N : ..." after an early stop, the number of persons
// refused after a complete run). Console messages go to standard output; a
// file that ends without TRLR is warned about there.
ResultatImport importer(const ParamsConnexion& prm, Id id_db, const std::string& chemin,
                        ProgressSink* sink);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_IMPORTER_H_
