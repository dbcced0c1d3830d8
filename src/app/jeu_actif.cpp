#include "app/jeu_actif.h"

#include <algorithm>

namespace arbrix {

Resultat<bool> toujours_actif(Sql& connexion, Id id_db) {
  const Resultat<InfosBdd> infos = connexion.infos_bdd();
  if (!infos.ok()) return {infos.statut(), false};
  const bool existe = std::find(infos->id.begin(), infos->id.end(), id_db) != infos->id.end();
  return existe && infos->id_encours == id_db;
}

}  // namespace arbrix
