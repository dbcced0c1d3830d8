#ifndef ARBRIX_APP_TACHE_IMPORT_H_
#define ARBRIX_APP_TACHE_IMPORT_H_

#include <string>

#include "app/tache_typee.h"
#include "import/importer.h"
#include "storage/sql.h"

namespace arbrix {

// How an import run as a task ended: what the importer returned and the text
// of its last ticket (empty after a complete run whose records are all in
// the store; otherwise what to show: where and why it stopped, or the
// dataset's state).
struct FinImport {
  ResultatImport resultat;
  std::string texte_final;
};

// An import as long work: it reports the text of each progress ticket.
using TacheImport = TacheTypee<FinImport, std::string>;

// The work of importing the file `chemin` into the dataset `id_db` (whose row
// exists), through a connection of its own opened with `prm`; its inputs are
// copied in. The stop token ends it at its next progress tick (the dataset
// keeps what was written, marked as interrupted). Nobody answers the question
// about an unknown GEDCOM version: its warning is a progress line.
TacheImport::Travail travail_import(ParamsConnexion prm, Id id_db, std::string chemin);

}  // namespace arbrix

#endif  // ARBRIX_APP_TACHE_IMPORT_H_
