#ifndef ARBRIX_APP_SUPPRESSION_BDD_H_
#define ARBRIX_APP_SUPPRESSION_BDD_H_

#include <string>
#include <vector>

#include "storage/sql.h"
#include "util/statut.h"

namespace arbrix {

// One line of the deletion program's list.
struct LigneSuppression {
  JeuDonnees jeu;
  long nbr_personnes = 0;
  bool actif = false;
};

// Every dataset of the store (liste_bdd), with its number of persons and
// whether it is the active one. After a failed read: what could be read.
Resultat<std::vector<LigneSuppression>> lister_jeux(Sql& connexion);

// Deletes a dataset from every table (bdd_suppr). When it was the active one,
// the first remaining dataset becomes active, or none (bdd_active "0") when
// no dataset is left, so that the active dataset always names an existing
// one. When the deletion fails, nothing changes and the failure carries the
// database's text.
Statut supprimer_jeu(Sql& connexion, Id id_db);

}  // namespace arbrix

#endif  // ARBRIX_APP_SUPPRESSION_BDD_H_
