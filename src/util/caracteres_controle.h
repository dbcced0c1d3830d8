#ifndef ARBRIX_UTIL_CARACTERES_CONTROLE_H_
#define ARBRIX_UTIL_CARACTERES_CONTROLE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace arbrix {

// Control characters in text read from a file: C0 (U+0000-U+001F), DEL and
// C1 (U+0080-U+009F). They have no place in a name, a date or a place, and
// echoed on a terminal they can act on it.

// Removes the control characters but the tab from UTF-8 text, in place; a
// vertical tab or a form feed, which some programs write as a line break
// inside a note, becomes a blank so that the words it parted stay apart.
// Returns true when it changed anything. Bytes that are not valid UTF-8 are
// kept as they are.
bool retirer_controles(std::string& texte);

// Whether UTF-8 text holds a control character, the tab included. Bytes that
// are not valid UTF-8 are not control characters (a folder named in
// Latin-1 holds such bytes).
bool contient_controle(std::string_view texte);

// A value of a file as a message may show it: each control character (the
// tab included) and each byte that is not valid UTF-8 written as \xNN (C1
// characters as \u0085...), and the text cut after `max_caracteres`
// characters, "…" marking the cut. Never longer than about 6 bytes per
// character kept.
inline constexpr std::size_t kMaxCaracteresAffiches = 80;
std::string texte_affichable(std::string_view texte,
                             std::size_t max_caracteres = kMaxCaracteresAffiches);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_CARACTERES_CONTROLE_H_
