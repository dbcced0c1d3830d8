#include "display/mef_infos.h"

namespace arbrix {
namespace {

std::string resume_de(const MiseEnFormePersonne& mise_en_forme, Id id_pers, const InfoPers& p) {
  return mise_en_forme.resume(id_pers, p.prenom, p.patronyme, p.naissance, p.deces);
}

}  // namespace

Resultat<std::string> Mef_Infos::info_pers(Id id_db, Id id_pers) {
  return info_pers(id_db, id_pers, mise_en_forme_);
}

Resultat<std::string> Mef_Infos::info_pers(Id id_db, Id id_pers, std::string_view opt) {
  return info_pers(id_db, id_pers, MiseEnFormePersonne(opt));
}

Resultat<std::string> Mef_Infos::info_pers(Id id_db, Id id_pers, const MiseEnFormePersonne& mise_en_forme) {
  const Resultat<std::optional<InfoPers>> lu = arbre_.info_pers(id_db, id_pers);
  if (!lu.ok()) return lu.statut();
  return resume_de(mise_en_forme, id_pers, lu->value_or(InfoPers{}));
}

std::string Mef_Infos::resume(Id id_pers, const InfoPers& personne, std::string_view opt) const {
  if (opt.empty()) return resume_de(mise_en_forme_, id_pers, personne);
  return resume_de(MiseEnFormePersonne(opt), id_pers, personne);
}

}  // namespace arbrix
