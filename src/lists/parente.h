#ifndef ARBRIX_LISTS_PARENTE_H_
#define ARBRIX_LISTS_PARENTE_H_

#include <optional>
#include <unordered_map>

#include "storage/lecture_arbre.h"

namespace arbrix {

// The parents of the persons of one dataset, each read once from the tree
// and remembered: an ancestry reached through many lines (cousins who
// married) is then walked in memory, whatever the number of lines.
class Parente {
 public:
  Parente(LectureArbre& arbre, Id id_db) : arbre_(arbre), id_db_(id_db) {}

  // The person's parent union: nullopt when it has none (or it names no
  // stored union); otherwise father and mother, each absent when not
  // recorded. A failed read is the tree's failure, and is not remembered.
  Resultat<std::optional<Parents>> de(Id id_pers);

 private:
  LectureArbre& arbre_;
  Id id_db_;
  std::unordered_map<Id, std::optional<Parents>> connus_;
};

}  // namespace arbrix

#endif  // ARBRIX_LISTS_PARENTE_H_
