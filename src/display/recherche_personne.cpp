#include "display/recherche_personne.h"

#include <charconv>

#include "util/ox_strutl.h"
#include "util/texte.h"

namespace arbrix {

namespace {

bool retenue(const PersonneTrouvee& p, const CriteresRecherche& c) {
  return (!c.naissance || c.naissance->retient(p.date_naissance)) &&
         (!c.deces || c.deces->retient(p.date_deces));
}

// aaaammjj as jj/mm/aaaa, the unknown parts ("00") kept. "_" (a death known
// without its date) shows nothing, as in the summaries.
std::string jj_mm_aaaa(const std::string& date) {
  if (date == "_") return "";
  if (date.size() != 8) return date;
  return date.substr(6, 2) + "/" + date.substr(4, 2) + "/" + date.substr(0, 4);
}

// "Dupont, Jean" for a stored person; empty otherwise.
Resultat<std::string> nom_complet(LectureArbre& arbre, Id id_db, IdOpt id_pers) {
  if (!id_pers) return std::string();
  auto p = arbre.info_pers(id_db, *id_pers);
  if (!*p) return {p.statut(), std::string()};
  return {p.statut(), (*p)->patronyme + ", " + (*p)->prenom};
}

Resultat<std::string> nom_lieu(LectureArbre& arbre, Id id_db, IdOpt id_lieu) {
  if (!id_lieu) return std::string();
  auto lieu = arbre.lib_lieu(id_db, *id_lieu);
  return {lieu.statut(), lieu->value_or("")};
}

// Keeps the first failure among the reads of one display.
class PremierEchec {
 public:
  template <class T>
  T garder(Resultat<T> r) {
    if (!r.ok() && statut_.ok()) statut_ = r.statut();
    return std::move(r).valeur();
  }
  const Statut& statut() const { return statut_; }

 private:
  Statut statut_;
};

std::string date_et_lieu(const std::string& date, const std::string& lieu) {
  std::string texte = jj_mm_aaaa(date);
  if (!lieu.empty()) texte += " - " + lieu;
  return texte;
}

void lire_union(LectureArbre& arbre, Id id_db, Id id_pers, PremierEchec& lu, DetailsPersonne& d) {
  const std::vector<Id> unions = lu.garder(arbre.liste_union(id_db, id_pers));
  if (unions.empty()) return;
  const std::optional<InfoUnion> u = lu.garder(arbre.info_union(id_db, unions.front()));
  if (!u) return;
  const IdOpt conjoint = u->id_mari == id_pers ? u->id_fem : u->id_mari;
  d.conj = lu.garder(nom_complet(arbre, id_db, conjoint));
  const std::string lieu = lu.garder(nom_lieu(arbre, id_db, u->lieu_union));
  if (!u->date_union.empty() || !lieu.empty()) d.mar = u->date_union + " - " + lieu;
  if (!u->date_separation.empty()) d.mar += " (sép)";
}

}  // namespace

bool sans_critere(const CriteresRecherche& c) {
  return rogner(c.patronyme).empty() && rogner(c.prenom).empty() && !c.naissance && !c.deces;
}

Resultat<std::vector<PersonneTrouvee>> rechercher_personnes(LectureArbre& arbre, Id id_db,
                                                            const CriteresRecherche& criteres) {
  const std::string pat = normaliser(criteres.patronyme), pre = normaliser(criteres.prenom);
  if (sans_critere(criteres)) return Statut::echec(kMsgCriteresVides);
  Resultat<std::vector<PersonneTrouvee>> trouvees = arbre.chercher_personnes(id_db, pat, pre);
  if (!trouvees.ok() || (!criteres.naissance && !criteres.deces)) return trouvees;
  std::vector<PersonneTrouvee> retenues;
  for (PersonneTrouvee& p : *trouvees) {
    if (retenue(p, criteres)) retenues.push_back(std::move(p));
  }
  return retenues;
}

std::string ligne_resultat(const PersonneTrouvee& p) {
  std::string ligne = p.id_ind >= 0 && p.id_ind < 10 ? "  " : "";
  ligne += std::to_string(p.id_ind) + " - " + p.patronyme + ", " + p.prenom + " (" +
           (p.sexe == "M" ? std::string("H") : p.sexe) + ")";
  return ligne;
}

std::string msg_numero_inconnu(std::string_view saisi) {
  return "Le n° " + std::string(saisi) + " ne correspond à personne !";
}

std::optional<Id> lire_numero(std::string_view saisi) {
  saisi = rogner(saisi);
  Id id = 0;
  auto [fin, ec] = std::from_chars(saisi.data(), saisi.data() + saisi.size(), id);
  if (saisi.empty() || saisi.front() == '-' || ec != std::errc() || fin != saisi.data() + saisi.size()) {
    return std::nullopt;
  }
  return id;
}

Resultat<std::optional<DetailsPersonne>> details_personne(LectureArbre& arbre, Id id_db, Id id_pers) {
  PremierEchec lu;
  const std::optional<InfoPers> p = lu.garder(arbre.info_pers(id_db, id_pers));
  if (!p) return {lu.statut(), std::optional<DetailsPersonne>()};
  DetailsPersonne d;
  d.num = std::to_string(id_pers);
  d.pers = p->patronyme + ", " + p->prenom;
  d.nais = date_et_lieu(p->date_naissance, lu.garder(nom_lieu(arbre, id_db, p->lieu_naissance)));
  d.dcd = date_et_lieu(p->date_deces, lu.garder(nom_lieu(arbre, id_db, p->lieu_deces)));
  lire_union(arbre, id_db, id_pers, lu, d);
  if (const std::optional<Parents> parents = lu.garder(arbre.id_parents(id_db, id_pers))) {
    d.pere = lu.garder(nom_complet(arbre, id_db, parents->pere));
    d.mere = lu.garder(nom_complet(arbre, id_db, parents->mere));
  }
  if (!lu.statut().ok()) return {lu.statut(), std::optional<DetailsPersonne>(d)};
  return std::optional<DetailsPersonne>(d);
}

}  // namespace arbrix
