#include "app/suppression_bdd.h"

namespace arbrix {

Resultat<std::vector<LigneSuppression>> lister_jeux(Sql& connexion) {
  const Id actif = connexion.infos_bdd()->id_encours;
  Resultat<std::vector<JeuDonnees>> jeux = connexion.liste_bdd();
  std::vector<LigneSuppression> lignes;
  Statut lu = jeux.statut();
  for (JeuDonnees& jeu : *jeux) {
    LigneSuppression ligne;
    const Resultat<long> personnes = connexion.nbr_ind(jeu.id_db);
    if (!personnes.ok()) lu = personnes.statut();
    ligne.nbr_personnes = *personnes;
    ligne.actif = jeu.id_db == actif;
    ligne.jeu = std::move(jeu);
    lignes.push_back(std::move(ligne));
  }
  if (!lu.ok()) return {lu, std::move(lignes)};
  return lignes;
}

Statut supprimer_jeu(Sql& connexion, Id id_db) {
  const Id actif_avant = connexion.infos_bdd()->id_encours;
  if (Statut suppression = connexion.bdd_suppr(id_db); !suppression.ok()) return suppression;
  if (actif_avant != id_db) return {};
  const Resultat<std::vector<JeuDonnees>> restants = connexion.liste_bdd();
  return connexion.trace_bdd_act(restants->empty() ? 0 : restants->front().id_db);
}

}  // namespace arbrix
