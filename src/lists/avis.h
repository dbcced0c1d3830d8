#ifndef ARBRIX_LISTS_AVIS_H_
#define ARBRIX_LISTS_AVIS_H_

#include <cstddef>
#include <optional>
#include <string>

namespace arbrix {

// A message box a list's window shows (and arbrix-cli prints): its title and
// text.
struct Avis {
  std::string titre, texte;
  bool operator==(const Avis&) const = default;
};

// How the creation of a list written as one document ended.
struct CreationDocument {
  // The document written; empty when none was.
  std::string document;
  // Why none was (the choices, the file not writable, the store or the save
  // failed): shown to the user.
  std::optional<Avis> refus;
  // The persons listed.
  std::size_t personnes = 0;
  // Stopped on request: nothing was written.
  bool interrompue = false;
};

// The title of the messages of a folder, a document or a store that could
// not be read or written.
inline constexpr const char* kTitreProblemeAcces = "Problème d'accès !";

}  // namespace arbrix

#endif  // ARBRIX_LISTS_AVIS_H_
