#include "display/mef_infos.h"

#include "display/mise_en_forme_personne.h"

namespace arbrix {

std::string Mef_Infos::info_pers(Id id_db, Id id_pers, std::string_view opt) {
  return resume(id_pers, connexion_.info_pers(id_db, id_pers)->value_or(InfoPers{}), opt);
}

std::string Mef_Infos::resume(Id id_pers, const InfoPers& personne, std::string_view opt) {
  const std::string options = opt.empty() ? *connexion_.mef_info() : std::string(opt);
  return MiseEnFormePersonne(options).resume(id_pers, personne.prenom, personne.patronyme,
                                             personne.naissance, personne.deces);
}

}  // namespace arbrix
