#ifndef ARBRIX_CLI_SESSION_H_
#define ARBRIX_CLI_SESSION_H_

#include <memory>

#include "app/demarrage.h"
#include "storage/sql.h"

namespace arbrix::cli {

// What a command works with once start-up has passed: the configuration and
// an open connection to the store, updated to 0.914. The store's console is
// standard error: standard output carries only what a command prints.
struct Session {
  Demarrage demarrage;
  std::unique_ptr<Sql> connexion;
};

// The start-up of the desktop program without windows: configuration present
// and checked (its messages on standard error, or the two console lines of an
// unsupported type on standard output), version, connection, store update.
// Returns 0 when `session` is ready, otherwise the exit status
// (kSaisieInvalide for the configuration, kBaseInaccessible for the store).
int ouvrir_session(Session& session);

// The message of a command that reads persons when no dataset is active.
inline constexpr const char* kMsgAucunJeuActif =
    "Aucun jeu de données actif : importez d'abord un fichier GEDCOM (arbrix-cli importer --help).";

// ouvrir_session, then the active dataset, for the commands that read
// persons: sets `id_db` and gives 0. Without an active dataset, says so on
// standard error and gives kSaisieInvalide; a store failure (on the console)
// gives kBaseInaccessible.
int ouvrir_jeu_actif(Session& session, Id& id_db);

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_SESSION_H_
