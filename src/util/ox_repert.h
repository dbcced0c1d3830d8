#ifndef ARBRIX_UTIL_OX_REPERT_H_
#define ARBRIX_UTIL_OX_REPERT_H_

#include <string>
#include <string_view>

#include "util/statut.h"

namespace arbrix {

// What ends the path of a level that is empty: a doubled separator, or a
// path of separators only.
inline constexpr std::string_view kNiveauVide = "!!!Vide!!!";

// Creates a folder path level by level. Backslashes count as "/", trailing
// separators are dropped. Gives the path with "/" separators and a final "/".
// On failure, the message is the path up to the level that failed: that
// level with its final "/" for a level that cannot be made (kind Fichier,
// errno as its number), or kNiveauVide in place of an empty level (kind
// Saisie). A leading "/" is the root; any other empty level (a doubled
// separator) fails. An empty path, or one of separators only, fails with
// kNiveauVide alone.
Resultat<std::string> cree_rep(std::string_view rep);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_OX_REPERT_H_
