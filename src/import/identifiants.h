#ifndef ARBRIX_IMPORT_IDENTIFIANTS_H_
#define ARBRIX_IMPORT_IDENTIFIANTS_H_

#include <optional>
#include <string_view>

#include "import/gedcom.h"
#include "storage/types.h"

namespace arbrix {

// The system's identifier of a GEDCOM cross-reference: the text between the
// first and the second "@", without its first character (the record kind),
// read as a whole number. @I12@ gives 12, @F3@ gives 3. Nothing when the text
// has no two "@", when the rest is empty or not made of digits only, or when
// it does not fit in 64 bits.
std::optional<Id> id_rec0(std::string_view xref);

// id_rec0 of a pointer value (FAMS, FAMC, HUSB, WIFE, CHIL). When it gives
// nothing, writes on the console a warning naming the value and the line
// (gedcom.num_l): the pointer is skipped.
std::optional<Id> id_pointeur(std::string_view valeur, Gedcom& gedcom);

// The console warning for a record or a pointer whose identifier is not a
// whole number; `quoi` says what is skipped ("enregistrement", "pointeur").
void avertir_identifiant(Gedcom& gedcom, std::string_view xref, std::string_view quoi);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_IDENTIFIANTS_H_
