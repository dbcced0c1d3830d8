#ifndef ARBRIX_STORAGE_SQL_SQLITE_H_
#define ARBRIX_STORAGE_SQL_SQLITE_H_

#include <sqlite3.h>

#include "storage/connexion_sqlite.h"
#include "storage/sql_commun.h"

namespace arbrix {

// The store as an SQLite file. Writes commit at once, except the import's
// writes in import mode, which share one transaction until valider_import.
// Statements are prepared once per connection.
class SqlSqlite final : public SqlCommun {
 public:
  explicit SqlSqlite(std::ostream& console) : SqlCommun(console) {}
  SqlSqlite(const SqlSqlite&) = delete;
  SqlSqlite& operator=(const SqlSqlite&) = delete;
  ~SqlSqlite() override;

  // An empty path fails with its message and leaves no connection. A file
  // without schema (new, or unreadable table bdd) gets it. Also adds the
  // lookup indexes of lieu and indi_union when missing. Fails with a message
  // and the library's text (and no connection) when the file cannot be
  // opened or its table bdd still cannot be read after the creation.
  Statut db_init(const ParamsConnexion& prm) override;
  // Commits what the import left pending, then closes.
  void db_close() override;
  bool connecte() const override { return db_ != nullptr; }

  void mode_import(bool actif) override;
  Statut valider_import() override;

 protected:
  Reponse executer(std::string_view sql, const std::vector<Valeur>& params,
                   const ParLigne* par_ligne = nullptr) override;
  void avant_ecriture(bool import) override;
  Reponse debut_transaction() override;
  Reponse valider_transaction() override;
  void annuler_transaction() override;
  std::vector<std::string_view> sql_tables_ajoutees() const override;
  const char* sql_liste_bdd() const override;
  const char* sql_maj_0914() const override;
  Valeur union_parents_absente() const override;
  bool sans_union_parents(const Valeur& lu) const override;

 private:
  void creer_index();
  // After a failed statement of the import's transaction: when the library
  // rolled the whole transaction back, closes it and tells in r.statut's message how
  // many committed-looking rows were lost.
  void noter_annulation(Reponse& r);

  sqlite3* db_ = nullptr;
  RequetesSqlite requetes_;
  bool mode_import_ = false;
  // The import's transaction is open (BEGIN done, COMMIT pending).
  bool transaction_import_ = false;
  // Rows written in that transaction so far.
  long lignes_en_attente_ = 0;
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_SQL_SQLITE_H_
