#include "app/suppression_bdd.h"

namespace arbrix {

std::vector<LigneSuppression> lister_jeux(Sql& connexion) {
  const Id actif = connexion.infos_bdd().id_encours;
  std::vector<LigneSuppression> lignes;
  for (JeuDonnees& jeu : connexion.liste_bdd()) {
    LigneSuppression ligne;
    ligne.nbr_personnes = connexion.nbr_ind(jeu.id_db);
    ligne.actif = jeu.id_db == actif;
    ligne.jeu = std::move(jeu);
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

void supprimer_jeu(Sql& connexion, Id id_db) {
  const Id actif_avant = connexion.infos_bdd().id_encours;
  connexion.bdd_suppr(id_db);
  if (actif_avant != id_db) return;
  const std::vector<JeuDonnees> restants = connexion.liste_bdd();
  connexion.trace_bdd_act(restants.empty() ? 0 : restants.front().id_db);
}

}  // namespace arbrix
