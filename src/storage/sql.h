#ifndef ARBRIX_STORAGE_SQL_H_
#define ARBRIX_STORAGE_SQL_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "import/gedcom_date.h"

namespace arbrix {

// Identifiers of datasets, persons, unions and places. Whole numbers; a GEDCOM
// file may carry identifiers larger than 32 bits.
using Id = std::int64_t;
// A column that may hold NULL: nullopt is "absent" (no place, no husband...).
using IdOpt = std::optional<Id>;

enum class Dialecte { Sqlite, MySql };

// Connection parameters, built from the configuration: the SQLite file, or
// the four MySQL values (host may be "host:port").
struct ParamsConnexion {
  Dialecte dialecte = Dialecte::Sqlite;
  std::string dbfile;
  std::string host, database, user, password;
};

// Result of infos_bdd, fields in the order callers take them.
struct InfosBdd {
  int nbr = 0;
  Id id_encours = 0;
  std::string descr;
  std::string date;
  std::vector<std::string> liste;
  std::vector<Id> id;
  int idx = 0;
};

// One dataset as liste_bdd gives it.
struct JeuDonnees {
  Id id_db = 0;
  std::string description;
  std::string date;  // dthr_creation, YYYY-MM-DD HH:MM:SS
  bool operator==(const JeuDonnees&) const = default;
};

// id_parents: (father, mother), each absent when NULL.
struct Parents {
  IdOpt pere, mere;
  bool operator==(const Parents&) const = default;
};

// info_pers: surname, given names, birth and death date (8 chars or empty),
// birth and death place (absent when NULL).
struct InfoPers {
  std::string patronyme, prenom, date_naissance, date_deces;
  IdOpt lieu_naissance, lieu_deces;
  bool operator==(const InfoPers&) const = default;
};

// info_union: husband, wife, union date, union place, separation date.
struct InfoUnion {
  IdOpt id_mari, id_fem;
  std::string date_union;
  IdOpt lieu_union;
  std::string date_separation;
  bool operator==(const InfoUnion&) const = default;
};

// lib_lieu: a label, or "not found" (0), or a database error (-1).
struct LibLieu {
  enum class Etat { Trouve, Absent, Erreur };
  Etat etat = Etat::Absent;
  std::string lieu;
};

// The data-access interface: one object is one connection to the store. The
// guarded operations never throw: on a database error they write their French
// message, a line break and the database's error text on standard output and
// return the result after error. Every write commits before it returns
// (except the rows of an import between two calls to valider_import).
// Empty results (no row) are std::nullopt or empty lists.
class Sql {
 public:
  virtual ~Sql() = default;

  // --- connection, datasets, settings
  // Opens the connection, creating the store's schema when missing.
  // Returns "ok" or a message.
  virtual std::string db_init(const ParamsConnexion& prm) = 0;
  virtual void db_close() = 0;
  virtual bool connecte() const = 0;
  virtual InfosBdd infos_bdd() = 0;
  // Every dataset with its creation date, in the store's order (arbrix-cli
  // jeux, the deletion program). On a database error: the console message of
  // infos_bdd's dataset read and an empty list.
  virtual std::vector<JeuDonnees> liste_bdd() = 0;
  virtual Id nouvel_id_bdd() = 0;
  virtual void sauver_new_db(Id id_db, const std::string& descr, const std::string& dthr_cree,
                             bool est_active = false) = 0;
  virtual void bdd_renom(Id bdd_id, const std::string& descr) = 0;
  // Unguarded: throws ErreurSql on a database error.
  virtual void bdd_suppr(Id bdd_id) = 0;
  virtual void trace_bdd_act(Id id_db) = 0;
  virtual std::string trace_d_repertoire() = 0;
  virtual void trace_s_repertoire(const std::string& valeur) = 0;
  virtual void trace_sauver(const std::string& etiq, const std::string& valeur) = 0;
  virtual std::string mef_info() = 0;
  // Unguarded: throws ErreurSql on a database error.
  virtual void maj_0914() = 0;

  // --- writing imported records
  virtual Id id_lieu(Id id_db, const std::string& lieu_norm) = 0;
  virtual Id creer_lieu(Id id_db, const std::string& lieu, const std::string& lieu_norm) = 0;
  virtual LibLieu lib_lieu(Id id_db, Id id_lieu) = 0;
  // union_p: the parent union, nullopt for none (empty text / 0 by dialect).
  virtual void sauver_individu(Id id_db, Id id_ind, const std::string& prenom,
                               const std::string& patronyme, const std::string& sexe,
                               const InfosDate& dn, IdOpt lieu_n, const InfosDate& dd,
                               IdOpt lieu_d, IdOpt union_p, const std::string& pre_norm,
                               const std::string& pat_norm) = 0;
  virtual void sauver_ind_unions(Id id_db, Id id_ind, const std::vector<Id>& unions) = 0;
  virtual void sauver_union(Id id_db, Id id_union, IdOpt id_mari, IdOpt id_fem,
                            const InfosDate& dm, IdOpt id_lieu_marr, const InfosDate& ds) = 0;
  virtual void sauver_union_enfant(Id id_db, Id id_union, Id id_enfant, int num_enfant,
                                   const std::string& type_filia) = 0;
  virtual void sauver_gedcom(Id id_db, Id num_lgn, const std::string& enreg) = 0;

  // Import mode: while on, the writes of imported records above (places,
  // persons, unions, their links, raw lines) are grouped in one transaction
  // that valider_import() commits (the import calls it at every progress tick
  // and at the end); any other write, mode_import(false) and db_close commit
  // it first. Should the library roll that transaction back (disk full), the
  // error text of the failing operation tells how many rows were lost. Off by
  // default: every write commits at once. No effect on MySQL's
  // non-transactional tables.
  virtual void mode_import(bool actif) = 0;
  virtual void valider_import() = 0;

  // --- reading persons and families
  virtual long nbr_ind(Id id_db) = 0;
  virtual long nbr_uni(Id id_db) = 0;
  virtual std::optional<Parents> id_parents(Id id_db, Id id_pers) = 0;
  virtual std::optional<InfoPers> info_pers(Id id_db, Id id_pers) = 0;
  virtual std::vector<Id> liste_union(Id id_db, Id id_pers) = 0;
  virtual std::optional<InfoUnion> info_union(Id id_db, Id id_union) = 0;
  virtual std::vector<Id> liste_m_u(Id id_db, Id id_u) = 0;
  virtual std::vector<Id> liste_enfants(Id id_db, Id id_u) = 0;
};

// Error of an unguarded operation (bdd_suppr, maj_0914).
struct ErreurSql : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A new, unopened connection object of the dialect.
std::unique_ptr<Sql> creer_sql(Dialecte dialecte);

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_SQL_H_
