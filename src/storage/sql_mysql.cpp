#include "storage/sql_mysql.h"

#include "storage/creation_db_mysql.h"

namespace arbrix {

SqlMysql::~SqlMysql() { db_close(); }

std::string SqlMysql::db_init(const ParamsConnexion& prm) {
  db_close();
  prm_ = prm;
  std::string erreur;
  db_ = connecter_mysql(prm, true, &erreur);
  if (!db_) {
    std::string creation = mysql::creation_db(prm);
    if (creation != "ok") return creation;
    db_ = connecter_mysql(prm, true, &erreur);
    if (!db_) {
      return "Connexion impossible à la Base de Donnée '" + prm.database + "' !\n" + erreur;
    }
  }
  creer_index();
  return "ok";
}

// Without these, each place lookup of an import scans every place of the
// dataset, and listing a person's unions scans the dataset's links. MySQL has
// no CREATE INDEX IF NOT EXISTS: the catalogue is asked first. A server that
// refuses them works as well without.
void SqlMysql::creer_index() {
  struct Index {
    const char* table;
    const char* nom;
    const char* creation;
  };
  static constexpr Index kIndex[] = {
      {"lieu", "lieu_id_db_norm", "CREATE INDEX `lieu_id_db_norm` ON `lieu` (`id_db`, `lieu_norm`)"},
      {"indi_union", "indi_union_id_db_ind",
       "CREATE INDEX `indi_union_id_db_ind` ON `indi_union` (`id_db`, `id_ind`)"},
  };
  for (const Index& index : kIndex) {
    Resultat r = executer_mysql(db_,
                                "SELECT COUNT(*) FROM information_schema.STATISTICS"
                                " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"
                                " AND INDEX_NAME = ?",
                                {index.table, index.nom});
    if (r.ok && !r.lignes.empty() && entier_de(r.lignes.front()[0]).value_or(1) == 0) {
      executer_mysql(db_, index.creation, {});
    }
  }
}

void SqlMysql::db_close() {
  if (!db_) return;
  requetes_.vider();
  mysql_close(db_);
  db_ = nullptr;
}

Resultat SqlMysql::executer(std::string_view sql, const std::vector<Valeur>& params) {
  Resultat r = requetes_.executer(db_, sql, params);
  if (r.ok || !db_ || mysql_ping(db_) == 0 || !reconnecter()) return r;
  // The server ended the session (restart, idle timeout) before it could run
  // the statement: run it once more on the new one.
  return requetes_.executer(db_, sql, params);
}

bool SqlMysql::reconnecter() {
  std::string erreur;
  MYSQL* nouvelle = connecter_mysql(prm_, true, &erreur);
  if (!nouvelle) return false;
  requetes_.vider();
  mysql_close(db_);
  db_ = nouvelle;
  return true;
}

const char* SqlMysql::sql_liste_bdd() const {
  return "SELECT id_db, description, DATE_FORMAT(dthr_creation, '%Y-%m-%d %H:%i:%s') FROM bdd";
}

const char* SqlMysql::sql_maj_0914() const {
  return "INSERT INTO trace (etiq, valeur, description) VALUES (?, ?, ?)"
         " ON DUPLICATE KEY UPDATE etiq = etiq";
}

Valeur SqlMysql::union_parents_absente() const { return std::int64_t{0}; }

// 0 is the stored "no parent union" (the column holds unsigned integers
// only). A family numbered 0 therefore cannot be a parent union here.
bool SqlMysql::sans_union_parents(const Valeur& lu) const {
  return est_nul(lu) || entier_de(lu).value_or(0) == 0;
}

}  // namespace arbrix
