#ifndef ARBRIX_IMPORT_POINTEUR_H_
#define ARBRIX_IMPORT_POINTEUR_H_

#include <optional>
#include <string_view>

#include "import/gedcom.h"
#include "storage/types.h"

namespace arbrix {

// The number of the record that a pointer line (FAMS, FAMC: a union; HUSB,
// WIFE, CHIL: a person) names, through the import's index; nullopt for
// none. "@VOID@" is none, silently. A value that is no identifier, or that
// names a record the file lacks while another record has its number, is
// none too, with a console warning naming the value and the line.
std::optional<Id> lire_pointeur(Genre genre, std::string_view valeur, Gedcom& gedcom);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_POINTEUR_H_
