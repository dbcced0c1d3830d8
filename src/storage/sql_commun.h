#ifndef ARBRIX_STORAGE_SQL_COMMUN_H_
#define ARBRIX_STORAGE_SQL_COMMUN_H_

#include <string_view>
#include <vector>

#include "storage/sql.h"
#include "storage/valeur.h"

namespace arbrix {

// The operations that read and write datasets, written once for both
// dialects: the statements (with "?" placeholders, which both C libraries
// use), the console messages and the results after an error. A dialect
// supplies the connection, the execution of one statement, its transactions
// and the few points where the two stores differ.
class SqlCommun : public Sql {
 public:
  InfosBdd infos_bdd() override;
  std::vector<JeuDonnees> liste_bdd() override;
  Id nouvel_id_bdd() override;
  void sauver_new_db(Id id_db, const std::string& descr, const std::string& dthr_cree,
                     bool est_active = false) override;
  void bdd_renom(Id bdd_id, const std::string& descr) override;
  void bdd_suppr(Id bdd_id) override;
  void trace_bdd_act(Id id_db) override;
  std::string trace_d_repertoire() override;
  void trace_s_repertoire(const std::string& valeur) override;
  void trace_sauver(const std::string& etiq, const std::string& valeur) override;
  std::string mef_info() override;
  void maj_0914() override;

  Id id_lieu(Id id_db, const std::string& lieu_norm) override;
  Id creer_lieu(Id id_db, const std::string& lieu, const std::string& lieu_norm) override;
  LibLieu lib_lieu(Id id_db, Id id_lieu) override;
  void sauver_individu(Id id_db, Id id_ind, const std::string& prenom,
                       const std::string& patronyme, const std::string& sexe,
                       const InfosDate& dn, IdOpt lieu_n, const InfosDate& dd, IdOpt lieu_d,
                       IdOpt union_p, const std::string& pre_norm,
                       const std::string& pat_norm) override;
  void sauver_ind_unions(Id id_db, Id id_ind, const std::vector<Id>& unions) override;
  void sauver_union(Id id_db, Id id_union, IdOpt id_mari, IdOpt id_fem, const InfosDate& dm,
                    IdOpt id_lieu_marr, const InfosDate& ds) override;
  void sauver_union_enfant(Id id_db, Id id_union, Id id_enfant, int num_enfant,
                           const std::string& type_filia) override;
  void sauver_gedcom(Id id_db, Id num_lgn, const std::string& enreg) override;

  long nbr_ind(Id id_db) override;
  long nbr_uni(Id id_db) override;
  std::optional<Parents> id_parents(Id id_db, Id id_pers) override;
  std::optional<InfoPers> info_pers(Id id_db, Id id_pers) override;
  std::vector<Id> liste_union(Id id_db, Id id_pers) override;
  std::optional<InfoUnion> info_union(Id id_db, Id id_union) override;
  std::vector<Id> liste_m_u(Id id_db, Id id_u) override;
  std::vector<Id> liste_enfants(Id id_db, Id id_u) override;

 protected:
  // Runs one statement with its bound values on the owner's connection and
  // returns every row, or the error text. Never throws.
  virtual Resultat executer(std::string_view sql, const std::vector<Valeur>& params) = 0;

  // Called before each write. An import write (import = true) may join the
  // import's open transaction; any other write must commit on its own, so
  // the dialect first commits what the import left pending.
  virtual void avant_ecriture(bool import) = 0;
  // The transaction of a write made of several statements (bdd_suppr).
  virtual Resultat debut_transaction() = 0;
  virtual Resultat valider_transaction() = 0;
  virtual void annuler_transaction() = 0;

  // id_db, description and dthr_creation (as YYYY-MM-DD HH:MM:SS) of every
  // dataset, in the store's order.
  virtual const char* sql_liste_bdd() const = 0;
  // Inserts the ret_rech row (etiq, valeur, description as parameters): the
  // dialect decides what happens to an existing row.
  virtual const char* sql_maj_0914() const = 0;
  // What id_union_parents holds for a person without parent union, and
  // whether a value read back means "none".
  virtual Valeur union_parents_absente() const = 0;
  virtual bool sans_union_parents(const Valeur& lu) const = 0;

 private:
  // Reads every row of bdd; false (after the console message) on an error.
  bool lire_jeux(std::vector<JeuDonnees>& jeux);
  // Runs a write; on error reports `message` and returns false.
  bool ecrire(std::string_view sql, const std::vector<Valeur>& params, bool import,
              std::string_view message);
  // The `valeur` of one trace row, nullopt when the row is missing or the read
  // failed (reported with `message`).
  std::optional<std::string> lire_trace(const char* etiq, std::string_view message);
  // The first row of a read; nullopt when there is none or the read failed
  // (reported with `message`).
  std::optional<Ligne> lire_ligne(std::string_view sql, const std::vector<Valeur>& params,
                                  std::string_view message);
  // Reads one list of identifiers (first column of every row).
  std::vector<Id> lire_ids(std::string_view sql, const std::vector<Valeur>& params,
                           std::string_view message);
  long compter(std::string_view sql, Id id_db, std::string_view message);
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_SQL_COMMUN_H_
