#ifndef ARBRIX_CLI_SESSION_H_
#define ARBRIX_CLI_SESSION_H_

#include <memory>

#include "app/demarrage.h"
#include "storage/sql.h"

namespace arbrix::cli {

// What a command works with once start-up has passed: the configuration and
// an open connection to the store, updated to 0.914.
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

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_SESSION_H_
