#include "lists/dates_a_controler.h"

#include <utility>

namespace arbrix {

namespace {

// A spouse of a union row, with the names read beside it.
struct Conjoint {
  Id id;
  const std::string& patronyme;
  const std::string& prenom;
};

// The spouses of the union, husband first, leaving out an absent one. A
// union whose husband is also its wife has one spouse.
std::vector<Conjoint> conjoints(const UnionACocher& u) {
  std::vector<Conjoint> presents;
  if (u.id_mari) presents.push_back({*u.id_mari, u.patronyme_mari, u.prenom_mari});
  if (u.id_fem && u.id_fem != u.id_mari) presents.push_back({*u.id_fem, u.patronyme_fem, u.prenom_fem});
  return presents;
}

void ajouter(EntreeControle& entree, const std::vector<std::string>& lignes) {
  entree.lignes.insert(entree.lignes.end(), lignes.begin(), lignes.end());
}

void rattacher(DatesAControler& liste, const UnionACocher& u, Rattachement rattachement) {
  const std::vector<std::string> lignes = lignes_union(u);
  const std::vector<Conjoint> presents = conjoints(u);
  if (rattachement == Rattachement::deux_conjoints) {
    for (const Conjoint& c : presents) {
      EntreeControle* entree = liste.trouver(c.id);
      ajouter(entree ? *entree : liste.creer(c.id, c.patronyme, c.prenom), lignes);
    }
    return;
  }
  bool rattachee = false;
  for (const Conjoint& c : presents) {
    if (EntreeControle* entree = liste.trouver(c.id)) {
      ajouter(*entree, lignes);
      rattachee = true;
    }
  }
  if (!rattachee && !presents.empty()) {
    ajouter(liste.creer(presents[0].id, presents[0].patronyme, presents[0].prenom), lignes);
  }
}

// Replaces every entry's names by those info_pers reads.
Statut lire_noms(LectureArbre& arbre, Id id_db, DatesAControler& liste, std::stop_token arret) {
  for (EntreeControle& entree : liste.entrees()) {
    if (arret.stop_requested()) return {};
    Resultat<std::optional<InfoPers>> info = arbre.info_pers(id_db, entree.id_ind);
    if (!info.ok()) return info.statut();
    const InfoPers personne = info->value_or(InfoPers{});
    entree.patronyme = personne.patronyme;
    entree.prenom = personne.prenom;
  }
  return {};
}

}  // namespace

EntreeControle* DatesAControler::trouver(Id id_ind) {
  auto it = index_.find(id_ind);
  return it == index_.end() ? nullptr : &entrees_[it->second];
}

EntreeControle& DatesAControler::creer(Id id_ind, std::string patronyme, std::string prenom) {
  index_.emplace(id_ind, entrees_.size());
  return entrees_.emplace_back(EntreeControle{id_ind, std::move(patronyme), std::move(prenom), {}});
}

bool ChoixControle::une_date_cochee() const {
  return cocher.naissance || cocher.deces || cocher.mariage || cocher.separation;
}

std::vector<std::string> lignes_personne(const PersonneACocher& personne) {
  std::vector<std::string> lignes;
  if (!personne.naissance.empty()) lignes.push_back(kEtiquetteNaissance + personne.naissance);
  if (!personne.deces.empty()) lignes.push_back(kEtiquetteDeces + personne.deces);
  return lignes;
}

std::vector<std::string> lignes_union(const UnionACocher& u) {
  std::vector<std::string> lignes;
  if (!u.mariage.empty()) lignes.push_back(kEtiquetteMariage + u.mariage);
  if (!u.separation.empty()) lignes.push_back(kEtiquetteSeparation + u.separation);
  return lignes;
}

Resultat<DatesAControler> collecter_dates(LectureArbre& arbre, Id id_db, const ChoixControle& choix,
                                          std::stop_token arret) {
  DatesAControler liste;
  Statut lu = arbre.personnes_a_cocher(id_db, choix.cocher, [&liste](const PersonneACocher& p) {
    if (liste.trouver(p.id_ind) == nullptr) ajouter(liste.creer(p.id_ind, p.patronyme, p.prenom), lignes_personne(p));
  });
  if (lu.ok() && !arret.stop_requested()) {
    lu = arbre.unions_a_cocher(id_db, choix.cocher,
                               [&](const UnionACocher& u) { rattacher(liste, u, choix.rattachement); });
  }
  if (lu.ok() && choix.lecture == LectureDuJeu::pas_a_pas) lu = lire_noms(arbre, id_db, liste, arret);
  if (!lu.ok()) return {lu, std::move(liste)};
  return liste;
}

}  // namespace arbrix
