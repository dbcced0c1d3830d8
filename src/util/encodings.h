#ifndef ARBRIX_UTIL_ENCODINGS_H_
#define ARBRIX_UTIL_ENCODINGS_H_

#include <string>
#include <string_view>

namespace arbrix {

// Windows-1252 bytes to UTF-8. Every byte maps: the five bytes that
// Windows-1252 leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1
// controls of the same value.
std::string cp1252_vers_utf8(std::string_view octets);

// UTF-8 to Windows-1252. A character outside the code page becomes its
// transliteration when that fits ("Œ" exists; "Ł" gives "L"), otherwise "?".
// Invalid UTF-8 sequences give "?".
std::string utf8_vers_cp1252(std::string_view texte);

// UTF-8 to ANSEL, the reverse of ansel_vers_utf8: each combining mark is
// written before its letter, letters with an accent go through their
// decomposed form. A character that ANSEL cannot write becomes its
// transliteration to ASCII, otherwise "?".
std::string utf8_vers_ansel(std::string_view texte);

// UTF-8 to UTF-16 little-endian bytes (no byte-order mark). Invalid UTF-8
// sequences give U+FFFD.
std::string utf8_vers_utf16le(std::string_view texte);

// Checks UTF-8 and replaces every invalid sequence with U+FFFD.
std::string utf8_valide(std::string_view octets);

// Whether the bytes are UTF-8 throughout (pure ASCII is).
bool est_utf8(std::string_view octets);

// ANSEL (ANSI/NISO Z39.47, the GEDCOM 5.5 character set) to UTF-8: the
// combining diacritics, written before their letter, follow it and the result
// is composed to NFC. An undefined byte gives U+FFFD. Time in proportion to the
// length: a run of more than 30 diacritics is cut by U+034F COMBINING GRAPHEME
// JOINER (stream-safe text, see rendre_sur_en_flux), shorter runs are kept.
std::string ansel_vers_utf8(std::string_view octets);

// UTF-16 bytes (without byte-order mark) to UTF-8; unpaired surrogates and a
// trailing odd byte give U+FFFD.
std::string utf16_vers_utf8(std::string_view octets, bool gros_boutiste);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_ENCODINGS_H_
