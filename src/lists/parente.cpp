#include "lists/parente.h"

namespace arbrix {

const std::optional<Parents>& Parente::de(Id id_pers) {
  auto trouve = connus_.find(id_pers);
  if (trouve == connus_.end()) {
    // A failed read gives "no parents", which ends the branch as the store's
    // other readers do; its message is already on the console.
    trouve = connus_.emplace(id_pers, *arbre_.id_parents(id_db_, id_pers)).first;
  }
  return trouve->second;
}

}  // namespace arbrix
