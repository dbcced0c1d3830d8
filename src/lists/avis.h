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

}  // namespace arbrix

#endif  // ARBRIX_LISTS_AVIS_H_
