#ifndef ARBRIX_IMPORT_BLOC_INDI_H_
#define ARBRIX_IMPORT_BLOC_INDI_H_

#include <string>
#include <string_view>
#include <vector>

#include "import/gedcom.h"
#include "import/gedcom_date.h"
#include "import/places.h"
#include "storage/types.h"

namespace arbrix {

// The person being read; reset when a person record begins and after it is
// written.
struct BlocI {
  std::string prenom;
  std::string patronyme;
  std::string sexe;
  bool bloc_naiss = false;  // a BIRT structure is open
  bool bloc_deces = false;  // a DEAT structure is open
  InfosDate date_naiss;
  InfosDate date_deces;
  std::string lieu_naiss;
  std::string lieu_deces;
  std::vector<Id> unions;  // FAMS, in file order
  IdOpt union_parents;     // the last FAMC
};

// Handles one line of a person record after its level-0 line.
// Level 1: closes BIRT and DEAT first; NAME with a "/" sets prenom and
// patronyme (the first two pieces cut at "/", trimmed); SEX sets sexe; BIRT
// and DEAT open their structure and empty its place (not its date); FAMS
// appends a union; FAMC replaces the parents' union. A pointer that is not
// a whole number is warned about and skipped.
// Level 2 inside BIRT or DEAT: DATE converts the date, PLAC sets the place.
// Everything else has no effect.
void trt_bloc_I(char niveau, std::string_view tag, std::string_view valeur, Gedcom& gedcom,
                BlocI& bloc);

// Writes the person id_ind: birth then death place (verif_lieu, none when
// empty or failed), sauver_individu with the normal forms of the names, then
// sauver_ind_unions when the person has unions. Resets the record.
void clore_bloc_I(EcritureImport& ecriture, Id id_ind, BlocI& bloc);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_BLOC_INDI_H_
