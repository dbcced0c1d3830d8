#ifndef ARBRIX_APP_ESSAI_MYSQL_H_
#define ARBRIX_APP_ESSAI_MYSQL_H_

#include <string>

#include "util/statut.h"

namespace arbrix {

// Tries to log in to a MySQL server with host, user and password (which may
// be empty), without naming a database, on the client library's default port
// unless the host is written "host:port". The connection is closed at once.
// Gives up after a few seconds when the server does not answer. A failed
// login is kMsgMysqlInaccessible followed by an empty line and "Raison : "
// with the library's error ("code (state): text", the server's words when it
// answered), of kind Base with the library's error number; the password is
// never written anywhere.
Statut essai_connexion_mysql(const std::string& host, const std::string& user,
                             const std::string& password);

}  // namespace arbrix

#endif  // ARBRIX_APP_ESSAI_MYSQL_H_
