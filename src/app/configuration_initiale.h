#ifndef ARBRIX_APP_CONFIGURATION_INITIALE_H_
#define ARBRIX_APP_CONFIGURATION_INITIALE_H_

#include <string>

#include "util/ini_file.h"

namespace arbrix {

// What the set-up wizard (or `arbrix-cli init`) has gathered.
struct ChoixInstallation {
  std::string type_db;      // "Sqlite" or "mySql"
  std::string sqlite_path;  // folder of the SQLite file, ending with "/" or "\"; empty for MySQL
  std::string host, database, user, password;
  std::string pdf_path;     // folder of the PDF lists, ending with "/" or "\"
};

// The configuration the wizard writes, sections and keys in this order:
// Database/type, Sqlite/dbfile (sqlite_path + "genealogie.db"), mySql/host,
// database, user, password, pdf/path. No Version section.
IniFile configuration_initiale(const ChoixInstallation& choix);

}  // namespace arbrix

#endif  // ARBRIX_APP_CONFIGURATION_INITIALE_H_
