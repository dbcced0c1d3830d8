#ifndef ARBRIX_APP_DEMARRAGE_H_
#define ARBRIX_APP_DEMARRAGE_H_

#include <ostream>
#include <string>

#include "storage/sql.h"
#include "util/ini_file.h"
#include "util/statut.h"

namespace arbrix {

// The start-up steps that the desktop program and arbrix-cli share, without
// any window. The caller runs the set-up wizard (or `arbrix-cli init`) itself
// when the file is missing, before demarrer().
struct Demarrage {
  // Set in the value given after demarrer()'s failure for an unsupported
  // database type, whose two console lines are written already: the caller
  // shows nothing more, and ends.
  bool type_inconnu = false;
  std::string chemin;  // the arbrix.ini that was read (chemin_config())
  IniFile ini;         // the configuration as read (with Version added)
  Dialecte dialecte = Dialecte::Sqlite;
  ParamsConnexion prm;  // connection parameters of the chosen dialect
  std::string version;  // the Version/version text
  // The rewrite of the file when Version was added (failed: to be told).
  Statut ecriture_version;
};

// Whether chemin_config() names an existing file (step 2: when it does not,
// the caller runs the set-up wizard first).
bool configuration_presente();

// Steps 3 to 5: reads chemin_config() (a missing file reads as empty), checks
// section Database and its type (the console lines of an unsupported type go
// to `console`), then takes the version, adding "0.913" and rewriting the file
// when section Version or its key is missing. On success dialecte, prm and
// version are set. Fails with kind Saisie: for a missing section Database
// with the title and the text of the box to show before ending; for an
// unsupported type with no message, the value given after the failure having
// type_inconnu set.
Resultat<Demarrage> demarrer(std::ostream& console);

// Step 7, to call once the first connection of the run has been opened with
// db_init (`connexion` open): when the version is below 0.914, runs maj_0914 on
// `connexion`, then writes version "0.914" into the file. Does nothing when the
// connection is not open or the version is 0.914 or above. Returns true when
// the update ran and was recorded; a failure of maj_0914 or of the rewrite is
// written on `console` and leaves the version as it was, so that the update
// runs again at the next start.
bool mettre_a_jour_0914(Demarrage& demarrage, Sql& connexion, std::ostream& console);

}  // namespace arbrix

#endif  // ARBRIX_APP_DEMARRAGE_H_
