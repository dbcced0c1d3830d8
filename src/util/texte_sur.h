#ifndef ARBRIX_UTIL_TEXTE_SUR_H_
#define ARBRIX_UTIL_TEXTE_SUR_H_

#include <unicode/unistr.h>

namespace arbrix {

// The longest run of non-starters (characters whose canonical combining class
// is not 0) that rendre_sur_en_flux leaves in a text.
inline constexpr int kMaxNonInitiales = 30;

// Puts the text in Unicode's Stream-Safe Text Format (UAX #15): wherever its
// compatibility decomposition (NFKD) would hold more than kMaxNonInitiales
// non-starters in a row, U+034F COMBINING GRAPHEME JOINER, a starter that
// neither shows nor has an ASCII form, is inserted before the non-starter that
// would go over (the marks of a precomposed letter such as ậ count with those
// after it). Normalising or transliterating the result then takes time in
// proportion to its length; a long run of combining marks would otherwise make
// ICU quadratic. A text without such a run, as any text with at most 30
// combining marks in a row after letters without diacritics, is left exactly
// as it is.
void rendre_sur_en_flux(icu::UnicodeString& texte);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_TEXTE_SUR_H_
