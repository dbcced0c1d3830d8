#include "storage/sql_sqlite.h"

#include "storage/console_erreur.h"
#include "storage/creation_db_sqlite.h"

namespace arbrix {

namespace {

std::string message_inutilisable(const std::string& chemin, const std::string& erreur) {
  return "La base de données Sqlite '" + chemin + "' est inutilisable !\n" + erreur;
}

}  // namespace

SqlSqlite::~SqlSqlite() { db_close(); }

std::string SqlSqlite::db_init(const ParamsConnexion& prm) {
  db_close();
  if (prm.dbfile.empty()) {
    return "La référence au fichier de la base de données Sqlite n'a pas été transmise !";
  }
  std::string erreur;
  db_ = ouvrir_sqlite(prm.dbfile, &erreur);
  if (!db_) {
    sqlite::creation_db(prm.dbfile);
    db_ = ouvrir_sqlite(prm.dbfile, &erreur);
    if (!db_) return message_inutilisable(prm.dbfile, erreur);
  }
  if (!executer_sqlite(db_, "SELECT * FROM bdd", {}).ok) {
    sqlite::creation_db(prm.dbfile);
    // Still unreadable (not a database, no right to write the schema): say
    // so now rather than fail on every later operation.
    Resultat sonde = executer_sqlite(db_, "SELECT * FROM bdd", {});
    if (!sonde.ok) {
      db_close();
      return message_inutilisable(prm.dbfile, sonde.erreur);
    }
  }
  creer_index();
  return "ok";
}

// Without these, each place lookup of an import scans every place of the
// dataset, and listing a person's unions scans the dataset's links. A store
// that cannot take them (read-only file) works as well without.
void SqlSqlite::creer_index() {
  executer_sqlite(db_, "CREATE INDEX IF NOT EXISTS lieu_id_db_norm ON lieu (id_db, lieu_norm)",
                  {});
  executer_sqlite(db_,
                  "CREATE INDEX IF NOT EXISTS indi_union_id_db_ind ON indi_union (id_db, id_ind)",
                  {});
}

void SqlSqlite::db_close() {
  if (!db_) return;
  mode_import(false);
  requetes_.vider();
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlSqlite::mode_import(bool actif) {
  if (!actif) valider_import();
  mode_import_ = actif;
}

void SqlSqlite::valider_import() {
  if (!transaction_import_) return;
  Resultat r = executer_sqlite(db_, "COMMIT", {});
  if (!r.ok) signaler_erreur_bdd("", r.erreur);
  transaction_import_ = db_ && !sqlite3_get_autocommit(db_);
}

Resultat SqlSqlite::executer(std::string_view sql, const std::vector<Valeur>& params) {
  Resultat r = requetes_.executer(db_, sql, params);
  // Some errors (disk full, I/O) make SQLite roll the whole transaction back.
  if (!r.ok && transaction_import_ && sqlite3_get_autocommit(db_)) transaction_import_ = false;
  return r;
}

void SqlSqlite::avant_ecriture(bool import) {
  if (!db_) return;
  if (!import || !mode_import_) {
    valider_import();
    return;
  }
  // IMMEDIATE takes the write lock now: a deferred transaction that began
  // with a read could not upgrade after another connection's commit.
  if (!transaction_import_) {
    transaction_import_ = executer_sqlite(db_, "BEGIN IMMEDIATE", {}).ok;
  }
}

Resultat SqlSqlite::debut_transaction() { return executer_sqlite(db_, "BEGIN IMMEDIATE", {}); }

Resultat SqlSqlite::valider_transaction() { return executer_sqlite(db_, "COMMIT", {}); }

void SqlSqlite::annuler_transaction() {
  if (db_ && !sqlite3_get_autocommit(db_)) executer_sqlite(db_, "ROLLBACK", {});
}

const char* SqlSqlite::sql_liste_bdd() const {
  return "SELECT id_db, description, dthr_creation FROM bdd";
}

const char* SqlSqlite::sql_maj_0914() const {
  return "INSERT OR REPLACE INTO trace (etiq, valeur, description) VALUES (?, ?, ?)";
}

Valeur SqlSqlite::union_parents_absente() const { return std::string(); }

bool SqlSqlite::sans_union_parents(const Valeur& lu) const {
  return est_nul(lu) || texte_de(lu).empty();
}

}  // namespace arbrix
