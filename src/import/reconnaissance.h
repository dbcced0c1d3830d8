#ifndef ARBRIX_IMPORT_RECONNAISSANCE_H_
#define ARBRIX_IMPORT_RECONNAISSANCE_H_

#include <string>
#include <string_view>

#include "util/statut.h"

namespace arbrix {

// True when the text after the last "." of the path, lower-cased, is "ged"
// (so .GED and .Ged are accepted; a path without "." is refused).
bool extension_ged(std::string_view chemin);

// The files the import takes: a GEDCOM file (extension_ged) or a GEDZIP
// archive (extension_gdz, ".gdz" in any case).
bool extension_import(std::string_view chemin);

// Tells a GEDCOM file from any other file before a dataset is made for it (of
// a GEDZIP archive, its gedcom.ged; an archive without one, or damaged, is
// refused with lire_gedzip's message):
// its first line that is not blank, after an optional byte-order mark and in
// any of the encodings the import reads (UTF-16 included), must be the
// level-0 HEAD record ("0 HEAD"). Only the start of the file is read.
// Fails with the message to show (naming the file, with the start of the
// line found, control characters escaped) when the file holds no line or
// does not start with the header, or cannot be read.
Statut reconnaitre_gedcom(const std::string& chemin);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_RECONNAISSANCE_H_
