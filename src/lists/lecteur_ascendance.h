#ifndef ARBRIX_LISTS_LECTEUR_ASCENDANCE_H_
#define ARBRIX_LISTS_LECTEUR_ASCENDANCE_H_

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>

#include "storage/lecture_arbre.h"
#include "util/statut.h"

namespace arbrix {

// The birth year of a stored date record, when it names one: not for a
// date the import could read only in part (it kept the text).
std::optional<int> annee_de_naissance(const InfosDate& naissance);

// The persons of one dataset as an ancestry walk reads them: one at a time
// from the store while they are few, then, once `une_a_une` persons have
// been read, every person's parents and birth year in one pass over the
// persons and one over the unions. One pass costs about as much as a few
// thousand single reads (the store's round trips), so a large ancestry
// reads its store in one pass whatever its number of ancestors.
class LecteurAscendance {
 public:
  LecteurAscendance(LectureArbre& arbre, Id id_db, std::size_t une_a_une)
      : arbre_(arbre), id_db_(id_db), une_a_une_(une_a_une) {}

  struct Personne {
    std::optional<int> naissance;  // birth year
    Parents parents;
    // The record, when it was read on its own; nullopt once the dataset is
    // read in one pass (completer() gives it then).
    std::optional<InfoPers> fiche;
  };

  // Person `id`: nullopt when the dataset does not hold him. A failed read
  // is the tree's failure.
  Resultat<std::optional<Personne>> lire(Id id);

  // Whether some persons were given without their record.
  bool en_un_passage() const { return en_un_passage_; }

  // Hands the record of each person of the dataset for whom `voulue` is
  // true to `donner`, in one pass over the persons.
  Statut completer(const std::function<bool(Id)>& voulue, const std::function<void(Id, InfoPers)>& donner);

 private:
  struct Lien {
    std::optional<int> naissance;
    IdOpt union_parents;
  };

  Resultat<std::optional<Personne>> lire_seule(Id id);
  // Every person's birth year and parent union, and every union's members.
  Statut tout_lire();

  LectureArbre& arbre_;
  Id id_db_;
  std::size_t une_a_une_;
  std::size_t lues_ = 0;
  bool en_un_passage_ = false;
  std::unordered_map<Id, Lien> liens_;
  std::unordered_map<Id, Parents> unions_;
};

}  // namespace arbrix

#endif  // ARBRIX_LISTS_LECTEUR_ASCENDANCE_H_
