#include "app/configuration_initiale.h"

namespace arbrix {

IniFile configuration_initiale(const ChoixInstallation& choix) {
  IniFile ini;
  ini.fixer("Database", "type", choix.type_db);
  ini.fixer("Sqlite", "dbfile", choix.sqlite_path + "genealogie.db");
  ini.fixer("mySql", "host", choix.host);
  ini.fixer("mySql", "database", choix.database);
  ini.fixer("mySql", "user", choix.user);
  ini.fixer("mySql", "password", choix.password);
  ini.fixer("pdf", "path", choix.pdf_path);
  return ini;
}

}  // namespace arbrix
