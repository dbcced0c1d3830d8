#ifndef ARBRIX_APP_CONFIGURATION_INITIALE_H_
#define ARBRIX_APP_CONFIGURATION_INITIALE_H_

#include <string>

#include "util/ini_file.h"
#include "util/statut.h"

namespace arbrix {

// What the set-up wizard (or `arbrix-cli init`) has gathered.
struct ChoixInstallation {
  std::string type_db;      // kTypeSqlite or kTypeMysql (app/config.h)
  std::string sqlite_path;  // folder of the SQLite file, ending with "/" or "\"; empty for MySQL
  std::string host, database, user, password;
  std::string pdf_path;     // folder of the PDF lists, ending with "/" or "\"
};

// The configuration the wizard writes, sections and keys in this order:
// Database/type, Sqlite/dbfile (sqlite_path + "genealogie.db"), mySql/host,
// database, user, password, pdf/path. No Version section. The four mySql
// keys hold the MySQL parameters only when MySQL is the chosen store; for
// SQLite they are written empty, whatever was typed for MySQL.
IniFile configuration_initiale(const ChoixInstallation& choix);

// The folders the wizard proposes: home + "/Arbrix/Sqlite/" and "/Arbrix/Pdf/".
std::string dossier_sqlite_propose();
std::string dossier_pdf_propose();

// A folder as typed, with "/" appended when it ends with neither "/" nor "\".
std::string avec_separateur(std::string dossier);

// The wizard's checks, shared by the wizard and `arbrix-cli init`. A refusal
// carries the message to show. The folders are made with cree_rep; the
// configuration folder's gives cree_rep's path of it, with its final "/".
Resultat<std::string> creer_dossier_config(const std::string& dossier);
Statut creer_dossier_sqlite(const std::string& dossier);
Statut creer_dossier_pdf(const std::string& dossier);
// Refuses, with its message, the first empty one of host, database and user.
Statut verifier_parametres_mysql(const std::string& host, const std::string& database,
                                 const std::string& user);
// The message when the test login to the MySQL server fails; the server's
// own reason follows it (essai_connexion_mysql).
inline constexpr const char* kMsgMysqlInaccessible =
    "Impossible d'accéder à la base de données !\nVérifiez vos paramètres ou assurez-vous "
    "que\nmySql est bien disponible.";

}  // namespace arbrix

#endif  // ARBRIX_APP_CONFIGURATION_INITIALE_H_
