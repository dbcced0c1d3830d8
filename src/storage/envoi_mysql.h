#ifndef ARBRIX_STORAGE_ENVOI_MYSQL_H_
#define ARBRIX_STORAGE_ENVOI_MYSQL_H_

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "storage/insertion_import.h"
#include "storage/session_mysql.h"

namespace arbrix {

// A row the server refused: its insert, the server's text and its error
// number (0 when the refusal is none of the server's).
struct RefusEnvoi {
  const InsertionImport* insertion;
  std::string erreur;
  int numero = 0;
};

// Sends the rows of `valeurs` (rows of `insertion`, row after row) one at a
// time on `session`, after the multi-row insert that carried them was
// refused; adds those the server refuses to `refus`. MyISAM keeps the rows a
// refused multi-row insert stored before the one at fault: every key of a
// batch being new (the import sends a key met twice alone), a row found
// already stored is one of those, not a refusal.
void envoyer_une_par_une(SessionMysql& session, const InsertionImport& insertion,
                         std::span<const Valeur> valeurs, std::vector<RefusEnvoi>& refus);

// Sends batches of rows on a connection of its own, from a thread of its
// own, so that the import goes on reading its file while the rows travel
// and the server stores them. The batches are stored in the order given; a
// batch the server refuses is sent again row by row (envoyer_une_par_une).
class EnvoiMysql {
 public:
  // Opens the connection and starts the thread; nullptr when the connection
  // cannot be opened.
  static std::unique_ptr<EnvoiMysql> ouvrir(const ParamsConnexion& prm);
  EnvoiMysql(const EnvoiMysql&) = delete;
  EnvoiMysql& operator=(const EnvoiMysql&) = delete;
  // Stores what is queued, then stops the thread and closes the connection.
  ~EnvoiMysql();

  // Queues a batch: the statement `sql` (which lives as long as this object)
  // carries the rows of `valeurs`. Waits while a few batches are queued
  // already, so that memory stays bounded when the server is slower than
  // the file is read.
  void envoyer(const InsertionImport& insertion, const std::string& sql,
               std::vector<Valeur> valeurs);
  // Waits until every batch queued is stored or refused; gives the rows
  // refused since the last call.
  std::vector<RefusEnvoi> attendre();

 private:
  struct Lot {
    const InsertionImport* insertion;
    const std::string* sql;
    std::vector<Valeur> valeurs;
  };

  EnvoiMysql() = default;
  void boucle();

  SessionMysql session_;
  std::mutex mutex_;
  std::condition_variable change_;
  std::deque<Lot> file_;
  bool occupe_ = false;  // a batch is being stored
  bool fin_ = false;
  std::vector<RefusEnvoi> refus_;
  std::thread fil_;
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_ENVOI_MYSQL_H_
