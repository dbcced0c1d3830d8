#ifndef ARBRIX_IMPORT_RECONNAISSANCE_H_
#define ARBRIX_IMPORT_RECONNAISSANCE_H_

#include <string>
#include <string_view>

#include "util/statut.h"

namespace arbrix {

// True when the text after the last "." of the path, lower-cased, is "ged"
// (so .GED and .Ged are accepted; a path without "." is refused).
bool extension_ged(std::string_view chemin);

// Tells a GEDCOM file from any other file before a dataset is made for it:
// its first line that is not blank, after an optional byte-order mark and in
// any of the encodings the import reads (UTF-16 included), must be the
// level-0 HEAD record ("0 HEAD"). Only the start of the file is read.
// Fails with the message to show (naming the file, with the start of the
// line found, control characters escaped) when the file holds no line or
// does not start with the header, or cannot be read.
Statut reconnaitre_gedcom(const std::string& chemin);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_RECONNAISSANCE_H_
