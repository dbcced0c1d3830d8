#ifndef ARBRIX_STORAGE_CONNEXION_MYSQL_H_
#define ARBRIX_STORAGE_CONNEXION_MYSQL_H_

#include <mysql.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/sql.h"
#include "storage/valeur.h"
#include "util/statut.h"

namespace arbrix {

// The `host` setting split into host and port: "host:port" or "[v6]:port"
// carry a port; otherwise port is 0 (the library's default).
struct AdresseMysql {
  std::string hote;
  unsigned port = 0;
};
AdresseMysql adresse_mysql(const std::string& host);

// Connects to the server of `prm` (and to its database when avec_base), with
// the character set utf8mb4 and a strict SQL mode: a value that does not fit
// its column (too long, identifier beyond its integer type) is refused, never
// cut or wrapped by the server. Gives up after delai_s seconds when the
// server does not answer the connection, and a statement after
// delai_lecture_s seconds without a word from the server (a server that hangs
// without closing), with the error of delai_depasse(). On failure (kind
// Base), the message is the error text (erreur_mysql) and the number the
// library's error code (mysql_errno). The password goes to the library only:
// no text made here contains it. The caller closes the connection given.
inline constexpr unsigned kDelaiConnexionMysqlS = 10;
// Longer than any statement of the program takes on a large dataset
// (deleting 2.6 million lines takes a few seconds).
inline constexpr unsigned kDelaiLectureMysqlS = 120;
Resultat<MYSQL*> connecter_mysql(const ParamsConnexion& prm, bool avec_base,
                                 unsigned delai_s = kDelaiConnexionMysqlS,
                                 unsigned delai_lecture_s = kDelaiLectureMysqlS);

// The error of a statement that got no answer in time: the server is named,
// the wait said, then the library's own text. est_delai_depasse tells an
// answer that failed so.
std::string delai_depasse(unsigned secondes, const std::string& erreur);
inline bool est_delai_depasse(const Reponse& r) { return !r.statut.ok() && r.sans_reponse; }

// True for the client library's codes of a server that could not be reached
// at all (unknown host, nothing listening, no answer), as opposed to a server
// that answered and refused (password, rights, unknown database).
bool serveur_injoignable(unsigned code);

// The error of a connection or statement as "code (state): message".
std::string erreur_mysql(MYSQL* db);
std::string erreur_mysql(MYSQL_STMT* stmt);

// Runs one statement (prepared, run, closed) with its bound values. Rows go to
// `par_ligne` when one is given, into the answer otherwise.
Reponse executer_mysql(MYSQL* db, std::string_view sql, const std::vector<Valeur>& params,
                       const ParLigne* par_ligne = nullptr);

// The prepared statements of one connection, kept for its lifetime.
class RequetesMysql {
 public:
  RequetesMysql() = default;
  RequetesMysql(const RequetesMysql&) = delete;
  RequetesMysql& operator=(const RequetesMysql&) = delete;
  ~RequetesMysql() { vider(); }

  // Runs `sql` on `db`, preparing it the first time it is seen; rows as
  // executer_mysql gives them.
  Reponse executer(MYSQL* db, std::string_view sql, std::span<const Valeur> params,
                   const ParLigne* par_ligne = nullptr);
  // Closes every statement; required before the connection is closed.
  void vider();

 private:
  MYSQL_STMT* preparee(MYSQL* db, std::string_view sql, Reponse* echec);

  std::unordered_map<std::string, MYSQL_STMT*> cache_;
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_CONNEXION_MYSQL_H_
