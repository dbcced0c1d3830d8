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
  bool nomme = false;  // a NAME with a "/" has given prenom and patronyme
  // The names of the later NAME lines with a "/", each once (normal forms
  // made when the person is written).
  std::vector<NomPersonne> autres_noms;
  std::string sexe;
  bool bloc_naiss = false;  // a BIRT structure is open
  bool bloc_deces = false;  // a DEAT structure is open
  InfosDate date_naiss;
  InfosDate date_deces;
  std::string lieu_naiss;
  std::string lieu_deces;
  // The dates as another calendar wrote them (DateGedcom::ecrit), or empty.
  std::string ecrit_naiss, ecrit_deces;
  std::vector<Id> unions;  // FAMS, in file order, each once
  IdOpt union_parents;     // the last FAMC
};

// Handles one line of a person record after its level-0 line.
// Level 1: closes BIRT and DEAT first; the first NAME with a "/" sets
// prenom and patronyme (the first two pieces cut at "/", trimmed), the
// later ones are the person's other names (GEDCOM lists the preferred name
// first); SEX sets sexe; BIRT and DEAT open their structure and empty its
// place (not its date); FAMS appends a union not listed yet; FAMC replaces
// the parents' union. Pointers are resolved by lire_pointeur. "@@" in a
// name or a place is one "@" (texte_de_valeur).
// Level 2 inside BIRT or DEAT: DATE converts the date, PLAC sets the place.
// Everything else has no effect.
void trt_bloc_I(char niveau, std::string_view tag, std::string_view valeur, Gedcom& gedcom,
                BlocI& bloc);

// Writes the person id_ind: birth then death place (verif_lieu, none when
// empty or failed), sauver_individu with the normal forms of the names, its
// unions (sauver_ind_unions); then, once the store has the person, the
// file's identifier `xref` when the number does not tell it (empty for a
// record without identifier) and its other names.
// Resets the record.
void clore_bloc_I(EcritureImport& ecriture, Id id_ind, std::string_view xref, BlocI& bloc);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_BLOC_INDI_H_
