#ifndef ARBRIX_STORAGE_CREATION_DB_MYSQL_H_
#define ARBRIX_STORAGE_CREATION_DB_MYSQL_H_

#include <string>

#include "storage/sql.h"

namespace arbrix::mysql {

// Creates the database of `prm` when missing (utf8mb4), the eight MyISAM
// tables that are missing (existing ones, and their rows, are left as they
// are) and the four trace rows. Returns "ok", or a message naming the
// database and carrying the server's error text; writes nothing on standard
// output except "Shit" when only the CREATE DATABASE statement fails.
std::string creation_db(const ParamsConnexion& prm);

}  // namespace arbrix::mysql

#endif  // ARBRIX_STORAGE_CREATION_DB_MYSQL_H_
