#ifndef ARBRIX_DISPLAY_MEF_INFOS_H_
#define ARBRIX_DISPLAY_MEF_INFOS_H_

#include <string>
#include <string_view>

#include "display/mise_en_forme_personne.h"
#include "display/options_affichage.h"
#include "storage/lecture_arbre.h"

namespace arbrix {

// The person summary read from a tree, under display options the caller has
// read (the store keeps them apart from the tree: Sql::mef_info). It reads
// on the tree it is given (it opens nothing of its own).
class Mef_Infos {
 public:
  Mef_Infos(LectureArbre& arbre, const OptionsAffichage& options) : arbre_(arbre), mise_en_forme_(options) {}

  // The summary of person `id_pers` of dataset `id_db` under the options
  // given at construction. A person that is not stored has empty names and
  // dates: only what the options add remains ("  (#12)" under "pndt:#()").
  // A failed read is the tree's failure.
  Resultat<std::string> info_pers(Id id_db, Id id_pers);
  // The same under the display option string `opt` instead.
  Resultat<std::string> info_pers(Id id_db, Id id_pers, std::string_view opt);
  // The summary of a person already read (the tree's info_pers), under the
  // display option string `opt` or, when `opt` is empty, under the options
  // given at construction.
  std::string resume(Id id_pers, const InfoPers& personne, std::string_view opt = "") const;

 private:
  Resultat<std::string> info_pers(Id id_db, Id id_pers, const MiseEnFormePersonne& mise_en_forme);

  LectureArbre& arbre_;
  MiseEnFormePersonne mise_en_forme_;
};

}  // namespace arbrix

#endif  // ARBRIX_DISPLAY_MEF_INFOS_H_
