#ifndef ARBRIX_STORAGE_SESSION_MYSQL_H_
#define ARBRIX_STORAGE_SESSION_MYSQL_H_

#include <mysql.h>

#include <span>
#include <string>
#include <string_view>

#include "storage/connexion_mysql.h"
#include "storage/sql.h"
#include "storage/valeur.h"
#include "util/statut.h"

namespace arbrix {

// One connection to a MySQL database and its prepared statements. A
// statement that fails because the server ended the session (restart, idle
// timeout) is run once more on a new session, where the statements are
// prepared again; when no new session can be opened, or when the server did
// not answer in time, it fails with the error of the lost one.
class SessionMysql {
 public:
  SessionMysql() = default;
  SessionMysql(const SessionMysql&) = delete;
  SessionMysql& operator=(const SessionMysql&) = delete;
  ~SessionMysql() { fermer(); }

  // Connects to the database of `prm` (connecter_mysql); fails as it does
  // (kind Base, the server's text and error number).
  Statut ouvrir(const ParamsConnexion& prm);
  void fermer();
  bool ouverte() const { return db_ != nullptr; }
  MYSQL* db() const { return db_; }

  // Runs one statement with its bound values; rows as executer_mysql gives
  // them. A read that has already handed rows over is not run again.
  Reponse executer(std::string_view sql, std::span<const Valeur> params,
                   const ParLigne* par_ligne = nullptr);

 private:
  // Replaces the lost session by a new one; false when the server refuses.
  bool reconnecter();

  ParamsConnexion prm_;
  MYSQL* db_ = nullptr;
  RequetesMysql requetes_;
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_SESSION_MYSQL_H_
