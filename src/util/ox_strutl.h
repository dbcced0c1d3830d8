#ifndef ARBRIX_UTIL_OX_STRUTL_H_
#define ARBRIX_UTIL_OX_STRUTL_H_

#include <string>
#include <string_view>

namespace arbrix {

// Normal form of a name or a place, the key of every comparison of them:
// full Unicode upper-casing (ß gives SS), transliteration to ASCII
// ("Any-Latin; Latin-ASCII"), ASCII upper-casing of that transliteration, then
// only A-Z and 0-9 kept. Every script that ICU transliterates has a form of
// its own (東京 gives DONGJING, 大阪 DABAN), so names and places written
// without Latin letters are told apart like the others.
// Pure and thread-safe; invalid UTF-8 is read as U+FFFD, which has no form.
// The empty text gives the empty text.
std::string normaliser(std::string_view texte);

// The same form computed by ICU for the whole text, without the shortcuts
// that normaliser takes for ASCII and Latin text. Tests compare the two.
std::string normaliser_par_icu(std::string_view texte);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_OX_STRUTL_H_
