// Reading persons, unions and children of one dataset.
#include "storage/console_erreur.h"
#include "storage/sql_commun.h"

namespace arbrix {

long SqlCommun::compter(std::string_view sql, Id id_db, std::string_view message) {
  auto ligne = lire_ligne(sql, {id_db}, message);
  return ligne ? static_cast<long>(entier_de((*ligne)[0]).value_or(0)) : 0;
}

std::optional<Ligne> SqlCommun::lire_ligne(std::string_view sql,
                                          const std::vector<Valeur>& params,
                                          std::string_view message) {
  Resultat r = executer(sql, params);
  if (!r.ok) {
    signaler_erreur_bdd(message, r.erreur);
    return std::nullopt;
  }
  if (r.lignes.empty()) return std::nullopt;
  return std::move(r.lignes.front());
}

std::vector<Id> SqlCommun::lire_ids(std::string_view sql, const std::vector<Valeur>& params,
                                    std::string_view message) {
  Resultat r = executer(sql, params);
  std::vector<Id> ids;
  if (!r.ok) {
    signaler_erreur_bdd(message, r.erreur);
    return ids;
  }
  for (const Ligne& ligne : r.lignes) {
    if (auto id = entier_de(ligne[0])) ids.push_back(*id);
  }
  return ids;
}

long SqlCommun::nbr_ind(Id id_db) {
  return compter("SELECT COUNT(*) FROM individu WHERE id_db = ?", id_db,
                 "Problème d'accès à la table 'individu' !");
}

long SqlCommun::nbr_uni(Id id_db) {
  return compter("SELECT COUNT(*) FROM indi_union WHERE id_db = ?", id_db,
                 "Problème lors de l'accès à la table 'indi_union' !");
}

std::optional<Parents> SqlCommun::id_parents(Id id_db, Id id_pers) {
  auto personne = lire_ligne("SELECT id_union_parents FROM individu WHERE id_db = ? AND id_ind = ?",
                             {id_db, id_pers},
                             "Problème lors de l'accès à la table 'individu' (rech parents)!");
  if (!personne || sans_union_parents((*personne)[0])) return std::nullopt;
  const auto id_union = entier_de((*personne)[0]);
  if (!id_union) return std::nullopt;

  auto u = lire_ligne("SELECT id_mari, id_fem FROM unio WHERE id_db = ? AND id_union = ?",
                      {id_db, *id_union},
                      "Problème lors de l'accès à la table 'unio' (rech parents) !");
  if (!u) return std::nullopt;
  return Parents{entier_de((*u)[0]), entier_de((*u)[1])};
}

std::optional<InfoPers> SqlCommun::info_pers(Id id_db, Id id_pers) {
  auto p = lire_ligne(
      "SELECT patronyme, prenom, dtn_d, dtd_d, nais_lieu, dec_lieu FROM individu"
      " WHERE id_db = ? AND id_ind = ?",
      {id_db, id_pers}, "Problème lors de l'accès à la table 'individu' (rech infos) !");
  if (!p) return std::nullopt;
  return InfoPers{texte_de((*p)[0]), texte_de((*p)[1]), texte_de((*p)[2]),
                  texte_de((*p)[3]), entier_de((*p)[4]), entier_de((*p)[5])};
}

std::vector<Id> SqlCommun::liste_union(Id id_db, Id id_pers) {
  return lire_ids("SELECT id_un FROM indi_union WHERE id_db = ? AND id_ind = ?", {id_db, id_pers},
                  "Problème lors de l'accès à la table 'indi_union' (rech liste unions) !");
}

std::optional<InfoUnion> SqlCommun::info_union(Id id_db, Id id_union) {
  auto u = lire_ligne(
      "SELECT id_mari, id_fem, dtu_d, union_lieu, dts_d FROM unio"
      " WHERE id_db = ? AND id_union = ?",
      {id_db, id_union}, "");
  if (!u) return std::nullopt;
  return InfoUnion{entier_de((*u)[0]), entier_de((*u)[1]), texte_de((*u)[2]),
                   entier_de((*u)[3]), texte_de((*u)[4])};
}

std::vector<Id> SqlCommun::liste_m_u(Id id_db, Id id_u) {
  return lire_ids("SELECT id_ind FROM indi_union WHERE id_db = ? AND id_un = ?", {id_db, id_u},
                  "Problème lors de l'accès à la table 'indi_union' (rech liste membres) !");
}

std::vector<Id> SqlCommun::liste_enfants(Id id_db, Id id_u) {
  return lire_ids("SELECT id_enfant FROM uni_enf WHERE id_db = ? AND id_union = ?", {id_db, id_u},
                  "Problème lors de l'accès à la table 'uni_enf' (liste des enfants) !");
}

}  // namespace arbrix
