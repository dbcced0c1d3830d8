#ifndef ARBRIX_CLI_SESSION_H_
#define ARBRIX_CLI_SESSION_H_

#include <memory>

#include "app/demarrage.h"
#include "storage/sql.h"
#include "util/statut.h"

namespace arbrix::cli {

// What a command works with once start-up has passed: the configuration and
// an open connection to the store, updated to 0.914. The store's console is
// standard error: standard output carries only what a command prints.
struct Session {
  Demarrage demarrage;
  std::unique_ptr<Sql> connexion;
};

// The start-up of the desktop program without windows: configuration present
// and checked, version, connection, store update. Fails with kind Saisie for
// the configuration (a missing section Database: its box's title and text
// and the pointer to `init --help` as the message; an unsupported type: no
// message, its two console lines being on standard output already), Base for
// the store (its message). A version that could not be written is told on
// standard error and does not stop it.
Resultat<Session> ouvrir_session();

// The message of a command that reads persons when no dataset is active.
inline constexpr const char* kMsgAucunJeuActif =
    "Aucun jeu de données actif : importez d'abord un fichier GEDCOM (arbrix-cli importer --help).";

// A session and the dataset the commands that read persons work on.
struct SessionJeu {
  Session session;
  Id id_db = 0;
};

// ouvrir_session, then the active dataset, for the commands that read
// persons. Without an active dataset, fails with kMsgAucunJeuActif (Saisie);
// a store failure (on the console already) fails with kind Base and no
// message.
Resultat<SessionJeu> ouvrir_jeu_actif();

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_SESSION_H_
