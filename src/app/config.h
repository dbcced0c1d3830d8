#ifndef ARBRIX_APP_CONFIG_H_
#define ARBRIX_APP_CONFIG_H_

#include <optional>
#include <ostream>
#include <string>

#include "storage/sql.h"
#include "util/ini_file.h"
#include "util/statut.h"

namespace arbrix {

// The user's home folder ($HOME, else the account's), without a final "/".
std::string dossier_personnel();

// The configuration folder, $HOME/Arbrix/config/ (with its final "/"), and the
// one path of arbrix.ini that every reader and writer uses. The environment
// variable ARBRIX_CONFIG, when set, names the file instead (arbrix-cli
// --config and the tests set it).
std::string dossier_config();
std::string chemin_config();

// The configuration's names of the two stores: the values of Database/type,
// which are also the sections that hold their connection parameters.
inline constexpr const char* kTypeSqlite = "Sqlite";
inline constexpr const char* kTypeMysql = "mySql";

// The configuration check of start-up.
struct VerifConfig {
  enum class Etat { Ok, SansDatabase, TypeInconnu };
  Etat etat = Etat::Ok;
  Dialecte dialecte = Dialecte::Sqlite;
  // For SansDatabase: the message box the caller shows before ending.
  std::string titre, texte;
};
// Checks section Database and its type ("Sqlite" or "mySql", exact). For an
// unsupported type writes the two console lines on `console`.
VerifConfig verifier_config(const IniFile& ini, std::ostream& console);

// Step 5: the version text; when section Version or its key is missing, adds
// version = "0.913" and rewrites the file at `chemin`. A failed rewrite is a
// failure that still carries the version.
Resultat<std::string> assurer_version(IniFile& ini, const std::string& chemin);

// Numeric comparison of a version text with 0.914 (0.913 is below; 0.92 and
// 1.0 are not). A text that is not a decimal number counts as below, so that
// the idempotent store update runs.
bool version_avant_0914(const std::string& version);

// Step 7 after the store update: version = "0.914" and the file rewritten.
Statut noter_version_0914(IniFile& ini, const std::string& chemin);

// Connection parameters of the chosen dialect, from the configuration.
ParamsConnexion params_connexion(const IniFile& ini, Dialecte dialecte);

// The PDF folder (section pdf, key path), empty when absent.
std::string dossier_pdf(const IniFile& ini);
// The same, read from the configuration file (chemin_config).
std::string dossier_pdf_configure();

}  // namespace arbrix

#endif  // ARBRIX_APP_CONFIG_H_
