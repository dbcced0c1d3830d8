#include "storage/sql_mysql.h"

#include "storage/creation_db_mysql.h"

namespace arbrix {

SqlMysql::~SqlMysql() { db_close(); }

Statut SqlMysql::db_init(const ParamsConnexion& prm) {
  db_close();
  prm_ = prm;
  std::string erreur;
  db_ = connecter_mysql(prm, true, &erreur);
  if (!db_) {
    if (Statut creation = mysql::creation_db(prm, console()); !creation.ok()) return creation;
    db_ = connecter_mysql(prm, true, &erreur);
    if (!db_) {
      return Statut::echec("Connexion impossible à la Base de Donnée '" + prm.database + "' !\n" +
                           erreur);
    }
  }
  creer_index();
  completer_schema();
  return {};
}

// Without it, each place lookup of an import scans every place of the
// dataset. MySQL has no CREATE INDEX IF NOT EXISTS: the catalogue is asked
// first. (A person's unions need none: the unique key `id_db` of indi_union
// begins with (id_db, id_ind).) A server that refuses it works as well
// without.
void SqlMysql::creer_index() {
  Reponse r = executer_mysql(db_,
                              "SELECT COUNT(*) FROM information_schema.STATISTICS"
                              " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'lieu'"
                              " AND INDEX_NAME = 'lieu_id_db_norm'",
                              {});
  if (r.ok && !r.lignes.empty() && entier_de(r.lignes.front()[0]).value_or(1) == 0) {
    executer_mysql(db_, "CREATE INDEX `lieu_id_db_norm` ON `lieu` (`id_db`, `lieu_norm`)", {});
  }
}

void SqlMysql::db_close() {
  if (!db_) return;
  requetes_.vider();
  mysql_close(db_);
  db_ = nullptr;
}

Reponse SqlMysql::executer(std::string_view sql, const std::vector<Valeur>& params,
                          const ParLigne* par_ligne) {
  // A read that has already handed rows over is not run again: they would
  // come twice. Only a streaming read needs the count.
  bool lignes_remises = false;
  ParLigne compte;
  if (par_ligne) {
    compte = [&](const Ligne& ligne) {
      lignes_remises = true;
      (*par_ligne)(ligne);
    };
  }
  const ParLigne* remise = par_ligne ? &compte : nullptr;
  Reponse r = requetes_.executer(db_, sql, params, remise);
  if (r.ok || lignes_remises || !db_ || mysql_ping(db_) == 0 || !reconnecter()) return r;
  // The server ended the session (restart, idle timeout) before it could run
  // the statement: run it once more on the new one.
  return requetes_.executer(db_, sql, params, remise);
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

const char* SqlMysql::sql_creer_bdd_etat() const {
  return "CREATE TABLE IF NOT EXISTS `bdd_etat` (`id_db` int UNSIGNED NOT NULL,"
         " `etat` varchar(12) NOT NULL, `ligne` bigint UNSIGNED NOT NULL DEFAULT 0,"
         " `raison` text, PRIMARY KEY (`id_db`)) ENGINE=MyISAM DEFAULT CHARSET=utf8mb4";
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
