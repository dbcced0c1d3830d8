#ifndef ARBRIX_UTIL_OX_REPERT_H_
#define ARBRIX_UTIL_OX_REPERT_H_

#include <string>
#include <string_view>

namespace arbrix {

struct ResultatRep {
  int statut = 0;      // 1: every level exists or was made; 0: failure
  std::string chemin;  // path with "/" separators and a final "/"; on failure it
                       // ends with the level that failed or with "!!!Vide!!!"
};

// Creates a folder path level by level. Backslashes count as "/", trailing
// separators are dropped. A leading "/" is the root; any other empty level
// (a doubled separator) fails with "!!!Vide!!!" appended. An empty path, or
// one of separators only, gives (0, "!!!Vide!!!").
ResultatRep cree_rep(std::string_view rep);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_OX_REPERT_H_
