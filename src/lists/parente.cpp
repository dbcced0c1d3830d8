#include "lists/parente.h"

namespace arbrix {

Resultat<std::optional<Parents>> Parente::de(Id id_pers) {
  if (auto trouve = connus_.find(id_pers); trouve != connus_.end()) return trouve->second;
  Resultat<std::optional<Parents>> lu = arbre_.id_parents(id_db_, id_pers);
  if (lu.ok()) connus_.emplace(id_pers, *lu);
  return lu;
}

}  // namespace arbrix
