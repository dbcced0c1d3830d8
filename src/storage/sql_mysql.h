#ifndef ARBRIX_STORAGE_SQL_MYSQL_H_
#define ARBRIX_STORAGE_SQL_MYSQL_H_

#include <mysql.h>

#include "storage/connexion_mysql.h"
#include "storage/sql_commun.h"

namespace arbrix {

// The store as a database on a MySQL or MariaDB server (MyISAM tables: every
// write is stored at once, import mode changes nothing). Statements are
// prepared once per connection. A statement that fails because the server
// ended the session (restart, idle timeout) is run once more on a new
// session, where the statements are prepared again; when no new session can
// be opened, it fails with the error of the lost one. (Every write is keyed
// or idempotent: a row the lost session had stored after all is refused as a
// duplicate and reported, never written twice.)
class SqlMysql final : public SqlCommun {
 public:
  explicit SqlMysql(std::ostream& console) : SqlCommun(console) {}
  SqlMysql(const SqlMysql&) = delete;
  SqlMysql& operator=(const SqlMysql&) = delete;
  ~SqlMysql() override;

  // Connects to the database; when that fails for any reason, creates it (and
  // its schema) and connects again. Adds the lookup index of lieu's normal
  // forms when missing. A failure carries the creation's message.
  Statut db_init(const ParamsConnexion& prm) override;
  void db_close() override;
  bool connecte() const override { return db_ != nullptr; }

  void mode_import(bool) override {}
  Statut valider_import() override { return {}; }

 protected:
  Reponse executer(std::string_view sql, const std::vector<Valeur>& params,
                   const ParLigne* par_ligne = nullptr) override;
  void avant_ecriture(bool) override {}
  Reponse debut_transaction() override { return {}; }
  Reponse valider_transaction() override { return {}; }
  void annuler_transaction() override {}
  const char* sql_creer_bdd_etat() const override;
  const char* sql_liste_bdd() const override;
  const char* sql_maj_0914() const override;
  Valeur union_parents_absente() const override;
  bool sans_union_parents(const Valeur& lu) const override;

 private:
  void creer_index();
  // Replaces the lost session by a new one; false when the server refuses.
  bool reconnecter();

  ParamsConnexion prm_;
  MYSQL* db_ = nullptr;
  RequetesMysql requetes_;
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_SQL_MYSQL_H_
