#ifndef ARBRIX_IMPORT_IDENTIFIANTS_H_
#define ARBRIX_IMPORT_IDENTIFIANTS_H_

#include <optional>
#include <string_view>

#include "storage/types.h"

namespace arbrix {

// GEDCOM cross-reference identifiers ("@I12@"): how records name each other.

// The identifier at the start of a pointer value: from its first "@" to the
// next one, both included ("@F3@" of "@F3@"); empty when the value does not
// begin with "@" or has no second "@".
std::string_view xref_de(std::string_view valeur);

// The number an identifier carries: the digits that end the text between
// its two "@", after a first part without digits (letters, most often).
// "@I12@" gives 12, "@F3@" 3, "@I0000@" 0, "@P1@" and "@PERSON1@" 1, "@1@" 1,
// "@X12@" 12. Nothing when the text does not end with digits ("@PERSON@",
// "@I12a@"), has other digits before them ("@N1.2@"), or when the number
// does not fit in 63 bits.
std::optional<Id> numero_naturel(std::string_view xref);

// "@VOID@": a GEDCOM 7.0 pointer that points to nothing on purpose.
inline bool pointeur_vide(std::string_view xref) { return xref == "@VOID@"; }

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_IDENTIFIANTS_H_
