#ifndef ARBRIX_TESTS_LISTS_ARBRE_GENERE_H_
#define ARBRIX_TESTS_LISTS_ARBRE_GENERE_H_

#include <memory>
#include <string>
#include <vector>

#include "display/options_affichage.h"
#include "import_test_commun.h"
#include "storage/sql.h"

namespace arbrix::test {

// A family of a generated tree: husband and wife (each may be absent) and
// children, by person number.
struct FamilleGeneree {
  IdOpt mari, femme;
  std::vector<Id> enfants;
};

// A person named "Prenom<n> /Nom<n>/" unless given here, with a birth year.
struct PersonneGeneree {
  Id id;
  std::string prenom, nom;
  std::string naissance;  // GEDCOM date text, or empty
};

// The GEDCOM text of a tree: every person named in the families (and in
// `personnes`), families numbered F1, F2... in order.
std::string gedcom_genere(const std::vector<FamilleGeneree>& familles,
                          const std::vector<PersonneGeneree>& personnes = {});

// A tree imported into an SQLite store of its own, with an open connection.
class ArbreImporte {
 public:
  ArbreImporte(const std::vector<FamilleGeneree>& familles,
               const std::vector<PersonneGeneree>& personnes = {});
  // A GEDCOM file (a fixture, a sample). A sample may give the import's
  // warnings (unreadable lines, unknown tags); a fixture must not.
  struct Fichier {
    std::string chemin;
    bool avertissements_admis = false;
  };
  explicit ArbreImporte(const Fichier& fichier);

  Sql& sql() { return *sql_; }
  Id id_db() const { return id_db_; }
  MagasinImport& magasin() { return magasin_; }

 private:
  void importer(const std::string& chemin, bool avertissements_admis = false);

  MagasinImport magasin_;
  Id id_db_ = 0;
  std::unique_ptr<Sql> sql_;
};

// The display options the store keeps (the store's initial ones until
// changed).
OptionsAffichage options_enregistrees(Sql& sql);

// The couples of a collapsed ancestry `generations` deep: person 1 is the
// child of couple 1 (persons 2 and 3); the husband and the wife of couple g
// are both children of couple g+1; the last couple has no parents.
std::vector<FamilleGeneree> ascendance_effondree(int generations);

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_LISTS_ARBRE_GENERE_H_
