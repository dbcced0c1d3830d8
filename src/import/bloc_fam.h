#ifndef ARBRIX_IMPORT_BLOC_FAM_H_
#define ARBRIX_IMPORT_BLOC_FAM_H_

#include <string>
#include <string_view>
#include <vector>

#include "import/gedcom.h"
#include "import/gedcom_date.h"
#include "import/places.h"
#include "storage/types.h"

namespace arbrix {

// The union being read; reset when a family record begins and after it is
// written.
struct BlocF {
  IdOpt id_mari;
  IdOpt id_fem;
  std::vector<Id> enfants;  // CHIL, in file order, each once
  bool bloc_marr = false;   // a MARR structure is open
  bool bloc_sep = false;    // a DIV or _SEPR structure is open
  InfosDate date_marr;
  std::string lieu_marr;
  InfosDate date_sep;
  // The dates as another calendar wrote them (DateGedcom::ecrit), or empty.
  std::string ecrit_marr, ecrit_sep;
};

// Handles one line of a family record after its level-0 line.
// Level 1: closes MARR and the separation first; HUSB and WIFE replace the
// spouse; CHIL appends a child not listed yet; MARR opens the marriage (its
// place is kept); DIV and _SEPR open the separation. Pointers are resolved
// by lire_pointeur; "@@" in a place is one "@".
// Level 2: in MARR, DATE and PLAC set the marriage date and place; in the
// separation, DATE sets its date. Everything else has no effect.
void trt_bloc_F(char niveau, std::string_view tag, std::string_view valeur, Gedcom& gedcom,
                BlocF& bloc);

// Writes the union id_union: the marriage place (verif_lieu, none when empty
// or failed), sauver_union, then sauver_union_enfant for each child numbered
// from 1 with an empty filiation type, and, once the store has the union,
// the file's identifier `xref` when the number does not tell it (empty for
// a record without identifier). Resets the record.
void clore_bloc_F(EcritureImport& ecriture, Id id_union, std::string_view xref, BlocF& bloc);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_BLOC_FAM_H_
