#ifndef ARBRIX_LISTS_LECTURE_ECHOUEE_H_
#define ARBRIX_LISTS_LECTURE_ECHOUEE_H_

#include <string>

#include "util/statut.h"

namespace arbrix {

// The title of the messages of a folder, a document or a store that could
// not be read or written.
inline constexpr const char* kTitreProblemeAcces = "Problème d'accès !";

// What precedes the store's own message when a list could not read its
// dataset.
inline constexpr const char* kMsgLectureEchouee = "La lecture du jeu de données a échoué :\n";

// The failure of a list whose reading of the store failed with `lu`: kind
// Code::Base, the store's message after kMsgLectureEchouee, its error
// number, shown under `titre`.
inline Statut lecture_echouee(const Statut& lu, std::string titre = kTitreProblemeAcces) {
  return Statut::base(kMsgLectureEchouee + lu.message(), std::move(titre)).avec_numero(lu.numero());
}

}  // namespace arbrix

#endif  // ARBRIX_LISTS_LECTURE_ECHOUEE_H_
