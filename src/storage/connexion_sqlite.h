#ifndef ARBRIX_STORAGE_CONNEXION_SQLITE_H_
#define ARBRIX_STORAGE_CONNEXION_SQLITE_H_

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/valeur.h"
#include "util/statut.h"

namespace arbrix {

// Opens (creating it when missing) the SQLite file as one connection set up
// for many small commits beside other connections: WAL journal,
// synchronous=NORMAL, and a 5-second wait on another connection's lock.
// Fails (kind Base, the library's text and its result code as the number)
// when the file cannot be opened. The caller closes the connection given.
Resultat<sqlite3*> ouvrir_sqlite(const std::string& chemin);

// Opens the SQLite file for reading only, for a file this process may not
// write (read-only file or folder). A file in WAL mode whose shared-memory
// file cannot be created is then opened as immutable: it is read as the main
// file holds it. Fails as ouvrir_sqlite does when even that fails.
Resultat<sqlite3*> ouvrir_sqlite_lecture_seule(const std::string& chemin);

// Runs one statement (prepared, run, finalized) with its bound values. Rows go
// to `par_ligne` when one is given, into the answer otherwise.
Reponse executer_sqlite(sqlite3* db, std::string_view sql, const std::vector<Valeur>& params,
                        const ParLigne* par_ligne = nullptr);

// The prepared statements of one connection, kept for its lifetime and reset
// after every use so that none holds a read open between two operations.
class RequetesSqlite {
 public:
  RequetesSqlite() = default;
  RequetesSqlite(const RequetesSqlite&) = delete;
  RequetesSqlite& operator=(const RequetesSqlite&) = delete;
  ~RequetesSqlite() { vider(); }

  // Runs `sql` on `db`, preparing it the first time it is seen; rows as
  // executer_sqlite gives them.
  Reponse executer(sqlite3* db, std::string_view sql, const std::vector<Valeur>& params,
                   const ParLigne* par_ligne = nullptr);
  // Finalizes every statement; required before the connection is closed.
  void vider();

 private:
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_CONNEXION_SQLITE_H_
