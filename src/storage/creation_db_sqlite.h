#ifndef ARBRIX_STORAGE_CREATION_DB_SQLITE_H_
#define ARBRIX_STORAGE_CREATION_DB_SQLITE_H_

#include <ostream>
#include <string>

#include "util/statut.h"

namespace arbrix::sqlite {

// Creates the SQLite file when missing, the eight tables that are missing
// (existing ones are left as they are), and the four trace rows, through a
// connection of its own that it closes. Tables take effect one by one; the
// trace rows are committed together, so a failure among them keeps none. A
// database error writes its text on `console` and ends the creation; the
// failure carries the same text.
Statut creation_db(const std::string& db_file, std::ostream& console);

}  // namespace arbrix::sqlite

#endif  // ARBRIX_STORAGE_CREATION_DB_SQLITE_H_
