#ifndef ARBRIX_CLI_SESSION_H_
#define ARBRIX_CLI_SESSION_H_

#include <memory>

#include "app/demarrage.h"
#include "storage/sql.h"
#include "util/statut.h"

namespace arbrix::cli {

// What a command works with once start-up has passed: the configuration and
// an open connection to the store, updated to 0.914. The store's notices go
// to standard error; its failures are written nowhere, each command telling
// them in French (echec_base). Standard output carries only what a command
// prints.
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

// The message of a store whose active dataset cannot be read (before the
// store's text).
inline constexpr const char* kMsgJeuActifIllisible = "Le jeu de données actif n'a pas pu être lu";

// A session and the dataset the commands that read persons work on.
struct SessionJeu {
  Session session;
  Id id_db = 0;
};

// ouvrir_session, then the active dataset, for the commands that read
// persons. Without an active dataset, fails with kMsgAucunJeuActif (Saisie);
// a store failure fails with kind Base and kMsgJeuActifIllisible before the
// store's text.
Resultat<SessionJeu> ouvrir_jeu_actif();

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_SESSION_H_
