#include "import/places.h"

namespace arbrix {

Id verif_lieu(EcritureImport& ecriture, std::string_view lieu) {
  const std::string norme = ecriture.formes.forme(lieu);
  if (auto connu = ecriture.lieux.find(norme); connu != ecriture.lieux.end()) {
    return connu->second;
  }
  Id id = ecriture.sql.id_lieu(ecriture.id_db, norme);
  if (id < 0) return -1;
  if (id == 0) id = ecriture.sql.creer_lieu(ecriture.id_db, std::string(lieu), norme);
  if (id > 0) ecriture.lieux.emplace(norme, id);
  return id;
}

IdOpt lieu_evenement(EcritureImport& ecriture, std::string_view lieu) {
  if (lieu.empty()) return std::nullopt;
  const Id id = verif_lieu(ecriture, lieu);
  if (id > 0) return id;
  return std::nullopt;
}

}  // namespace arbrix
