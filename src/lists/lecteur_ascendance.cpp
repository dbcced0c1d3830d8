#include "lists/lecteur_ascendance.h"

#include "lists/periode_date.h"
#include "util/calendrier.h"

namespace arbrix {

std::optional<int> annee_de_naissance(const InfosDate& naissance) {
  if (!naissance.c.empty()) return std::nullopt;
  const std::optional<PeriodeDate> jours = jours_nommes(naissance.d);
  if (!jours) return std::nullopt;
  return static_cast<int>(jour_de_numero(jours->premier).annee);
}

Resultat<std::optional<LecteurAscendance::Personne>> LecteurAscendance::lire(Id id) {
  if (!en_un_passage_ && lues_ >= une_a_une_) {
    if (Statut lu = tout_lire(); !lu.ok()) return lu;
    en_un_passage_ = true;
  }
  if (!en_un_passage_) return lire_seule(id);
  const auto lien = liens_.find(id);
  if (lien == liens_.end()) return std::optional<Personne>();
  Personne personne{lien->second.naissance, {}, std::nullopt};
  if (lien->second.union_parents) {
    if (const auto u = unions_.find(*lien->second.union_parents); u != unions_.end()) personne.parents = u->second;
  }
  return std::optional<Personne>(std::move(personne));
}

Resultat<std::optional<LecteurAscendance::Personne>> LecteurAscendance::lire_seule(Id id) {
  ++lues_;
  Resultat<std::optional<InfoPers>> fiche = arbre_.info_pers(id_db_, id);
  if (!fiche.ok()) return fiche.statut();
  if (!*fiche) return std::optional<Personne>();
  const Resultat<std::optional<Parents>> parents = arbre_.id_parents(id_db_, id);
  if (!parents.ok()) return parents.statut();
  Personne personne{annee_de_naissance((*fiche)->naissance), parents->value_or(Parents{}), std::move(*fiche)};
  return std::optional<Personne>(std::move(personne));
}

Statut LecteurAscendance::tout_lire() {
  const Statut unions = arbre_.unions(id_db_, [this](const FicheUnion& u) {
    unions_.emplace(u.id_union, Parents{u.id_mari, u.id_fem});
  });
  if (!unions.ok()) return unions;
  return arbre_.personnes(id_db_, [this](const FichePersonne& p) {
    liens_.emplace(p.id_ind, Lien{annee_de_naissance(p.naissance), p.union_parents});
  });
}

Statut LecteurAscendance::completer(const std::function<bool(Id)>& voulue,
                                    const std::function<void(Id, InfoPers)>& donner) {
  return arbre_.personnes(id_db_, [&](const FichePersonne& p) {
    if (!voulue(p.id_ind)) return;
    donner(p.id_ind, InfoPers{p.patronyme, p.prenom, p.naissance, p.deces, p.lieu_naissance, p.lieu_deces});
  });
}

}  // namespace arbrix
