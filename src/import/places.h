#ifndef ARBRIX_IMPORT_PLACES_H_
#define ARBRIX_IMPORT_PLACES_H_

#include <string>
#include <string_view>
#include <unordered_map>

#include "import/formes_normales.h"
#include "storage/ecriture_arbre.h"

namespace arbrix {

// What the record handlers need to write one dataset: the import's own
// connection, the dataset, the normal forms met so far and the dataset's
// places by normal form. (The store counts what it refuses.)
//
// The import is the only writer of its new dataset, so the places it created
// are all the dataset has: `lieux` gives exactly what id_lieu would, without
// asking the store.
struct EcritureImport {
  EcritureImport(EcritureArbre& connexion, Id dataset) : sql(connexion), id_db(dataset) {}

  EcritureArbre& sql;
  Id id_db;
  FormesNormales formes;
  std::unordered_map<std::string, Id> lieux;  // normal form -> id_lieu
};

// The identifier of a place as written: the dataset's place with the same
// normal form, or a new place made with creer_lieu (labelled with this text)
// when there is none. Fails when the store does.
Resultat<Id> verif_lieu(EcritureImport& ecriture, std::string_view lieu);

// The place of an event: none when the text is empty or when verif_lieu
// fails.
IdOpt lieu_evenement(EcritureImport& ecriture, std::string_view lieu);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_PLACES_H_
