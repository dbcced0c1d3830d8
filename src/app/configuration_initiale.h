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

// The folders the wizard proposes: home + "/Arbrix/Sqlite/" and "/Arbrix/Pdf/".
std::string dossier_sqlite_propose();
std::string dossier_pdf_propose();

// A folder as typed, with "/" appended when it ends with neither "/" nor "\".
std::string avec_separateur(std::string dossier);

// The wizard's checks, shared by the wizard and `arbrix-cli init`. Each gives
// the message to show, or the empty text when the check passes.
// The folders are made with cree_rep; on success *cree (when given) receives
// cree_rep's path of the configuration folder, with its final "/".
std::string creer_dossier_config(const std::string& dossier, std::string* cree = nullptr);
std::string creer_dossier_sqlite(const std::string& dossier);
std::string creer_dossier_pdf(const std::string& dossier);
// The message of the first empty one of host, database and user.
std::string parametre_mysql_manquant(const std::string& host, const std::string& database,
                                     const std::string& user);
// The message when the test login to the MySQL server fails.
inline constexpr const char* kMsgMysqlInaccessible =
    "Impossible d'accéder à la base de données !\nVérifiez vos paramètres ou assurez-vous "
    "que\nmySql est bien disponible.";

}  // namespace arbrix

#endif  // ARBRIX_APP_CONFIGURATION_INITIALE_H_
