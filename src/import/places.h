#ifndef ARBRIX_IMPORT_PLACES_H_
#define ARBRIX_IMPORT_PLACES_H_

#include <string>
#include <string_view>
#include <unordered_map>

#include "import/formes_normales.h"
#include "storage/ecriture_arbre.h"

namespace arbrix {

// What the record handlers need to write one dataset: the import's own
// connection, the dataset, the normal forms met so far, the dataset's places
// by normal form, and what the store refused.
//
// The import is the only writer of its new dataset, so a place found or
// created once keeps its identifier for the rest of the import: `lieux`
// gives exactly what id_lieu would, without asking the store again.
struct EcritureImport {
  EcritureImport(EcritureArbre& connexion, Id dataset) : sql(connexion), id_db(dataset) {}

  // Counts a refused write (its console message is already written).
  const Statut& noter(const Statut& ecrit) {
    if (!ecrit.ok()) ++ecritures_refusees;
    return ecrit;
  }

  EcritureArbre& sql;
  Id id_db;
  FormesNormales formes;
  std::unordered_map<std::string, Id> lieux;  // normal form -> id_lieu
  long ecritures_refusees = 0;  // writes (and commits) the store refused
  long ind_refuses = 0;         // persons among them
};

// The identifier of a place as written: the dataset's place with the same
// normal form (id_lieu), or a new place made with creer_lieu (labelled with
// this text) when there is none. Fails when the store does.
Resultat<Id> verif_lieu(EcritureImport& ecriture, std::string_view lieu);

// The place of an event: none when the text is empty or when verif_lieu
// fails.
IdOpt lieu_evenement(EcritureImport& ecriture, std::string_view lieu);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_PLACES_H_
