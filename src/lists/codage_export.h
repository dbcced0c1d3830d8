#ifndef ARBRIX_LISTS_CODAGE_EXPORT_H_
#define ARBRIX_LISTS_CODAGE_EXPORT_H_

#include <string>
#include <string_view>

namespace arbrix {

// The character set in which a GEDCOM file is written.
enum class CodageExport { Windows1252, Utf8, Ansel, Utf16 };

// The character set that makes a file true to its CHAR line `declare` (its
// value; empty without one), which the export copies as it stands: "UTF-8"
// gives UTF-8, "ANSEL" ANSEL, "UNICODE" or "UTF-16" UTF-16; any other value
// Windows-1252, as the import reads such a file. A GEDCOM 7 file
// (`version`, the header's GEDC VERS) without CHAR line is UTF-8, its only
// character set.
CodageExport codage_declare(std::string_view declare, std::string_view version = {});

// Whether a CHAR value names UTF-16 ("UNICODE" or "UTF-16", in any case):
// the import follows such a line only when the header has no other, a
// byte-order mark telling UTF-16 anyway.
bool declare_utf16(std::string_view declare);

// What the file begins with: the byte-order mark of UTF-8 and UTF-16, so
// that every line, those before the CHAR line included, is read in its
// character set; nothing for the others.
std::string_view debut_de_fichier(CodageExport codage);

// Appends `ligne` (UTF-8) in `codage`, followed by CR LF. A character that
// the set lacks is transliterated (see utf8_vers_cp1252, utf8_vers_ansel).
void ajouter_ligne(CodageExport codage, std::string_view ligne, std::string& sortie);

}  // namespace arbrix

#endif  // ARBRIX_LISTS_CODAGE_EXPORT_H_
