#include "import/places.h"

namespace arbrix {

Resultat<Id> verif_lieu(EcritureImport& ecriture, std::string_view lieu) {
  const std::string norme = ecriture.formes.forme(lieu);
  if (auto connu = ecriture.lieux.find(norme); connu != ecriture.lieux.end()) {
    return connu->second;
  }
  // The dataset is new: its places are those this import created, all in
  // `lieux`. Asking the store would cost a round trip per new place.
  Resultat<Id> id = ecriture.sql.creer_lieu(ecriture.id_db, std::string(lieu), norme);
  if (!id.ok()) return id;
  ecriture.lieux.emplace(norme, *id);
  return id;
}

IdOpt lieu_evenement(EcritureImport& ecriture, std::string_view lieu) {
  if (lieu.empty()) return std::nullopt;
  Resultat<Id> id = verif_lieu(ecriture, lieu);
  if (!id.ok()) return std::nullopt;
  return *id;
}

}  // namespace arbrix
