#ifndef ARBRIX_STORAGE_CREATION_DB_MYSQL_H_
#define ARBRIX_STORAGE_CREATION_DB_MYSQL_H_

#include <ostream>

#include "storage/sql.h"
#include "util/statut.h"

namespace arbrix::mysql {

// Creates the database of `prm` when missing (utf8mb4), the eight MyISAM
// tables that are missing (existing ones, and their rows, are left as they
// are) and the four trace rows. A failure carries a message naming the
// database and the server's error text; nothing is written on `console`
// except "Shit" when only the CREATE DATABASE statement fails.
Statut creation_db(const ParamsConnexion& prm, std::ostream& console);

}  // namespace arbrix::mysql

#endif  // ARBRIX_STORAGE_CREATION_DB_MYSQL_H_
