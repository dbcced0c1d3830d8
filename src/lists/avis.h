#ifndef ARBRIX_LISTS_AVIS_H_
#define ARBRIX_LISTS_AVIS_H_

#include <string>

namespace arbrix {

// A message box a list's window shows (and arbrix-cli prints): its title and
// text.
struct Avis {
  std::string titre, texte;
  bool operator==(const Avis&) const = default;
};

// The title of the messages of a folder, a document or a store that could
// not be read or written.
inline constexpr const char* kTitreProblemeAcces = "Problème d'accès !";

}  // namespace arbrix

#endif  // ARBRIX_LISTS_AVIS_H_
