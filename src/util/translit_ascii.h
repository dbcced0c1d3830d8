#ifndef ARBRIX_UTIL_TRANSLIT_ASCII_H_
#define ARBRIX_UTIL_TRANSLIT_ASCII_H_

#include <unicode/unistr.h>

namespace arbrix {

// Transliterates in place with ICU's "Any-Latin; Latin-ASCII": letters with
// diacritics lose them, ligatures split, other scripts take their usual Latin
// spelling. A character with no ASCII form may stay as it is; callers filter.
// Thread-safe: each thread uses its own copy of the transliterator.
void translitterer_ascii(icu::UnicodeString& texte);

// Transliterates in place with ICU's "Any-Latin" alone: other scripts take
// their usual Latin spelling with its diacritics ("Ελένη" gives "Elénē", "山田"
// the Mandarin reading "shān tián"); Latin letters stay as they are. A
// character of no script that ICU knows stays as it is. Thread-safe, as above.
void translitterer_latin(icu::UnicodeString& texte);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_TRANSLIT_ASCII_H_
