#ifndef ARBRIX_IMPORT_BILAN_REFUS_H_
#define ARBRIX_IMPORT_BILAN_REFUS_H_

#include <string>

#include "storage/refus_import.h"
#include "storage/sql.h"

namespace arbrix {

// What an import read, to weigh what the store refused.
struct LusImport {
  long individus = 0;
  long unions = 0;
  long lignes = 0;
};

// "la base de données a refusé 50 individu(s) sur 93, 20 union(s) sur 40,
// 1 lieu(x), 3 ligne(s) sur 2000 et 2 lien(s)": the tables with refusals
// only; empty when there are none.
std::string decrire_refus(const RefusImport& refus, const LusImport& lus);

// The refusals of an import on `sql`, whose connection it used. When a
// commit failed, the rows pending then may be lost unseen: the persons,
// unions and lines kept are counted, and what was read and is missing
// counts as refused.
RefusImport bilan_refus(Sql& sql, Id id_db, const LusImport& lus);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_BILAN_REFUS_H_
