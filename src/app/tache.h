#ifndef ARBRIX_APP_TACHE_H_
#define ARBRIX_APP_TACHE_H_

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

#include "util/statut.h"

namespace arbrix {

// The thread of a piece of long work, owned by the window or the command that
// starts it (TacheTypee, tache_typee.h, builds the protocol of progress and
// result over it). The
// work receives a stop token, which it checks at each of its progress ticks;
// its owner can ask it to stop and waits for its end, at the latest when the
// Tache is destroyed, so that no work outlives what it writes to.
class Tache {
 public:
  using Travail = std::function<void(std::stop_token)>;

  Tache() = default;
  Tache(const Tache&) = delete;
  Tache& operator=(const Tache&) = delete;
  // Asks the work to stop, then waits for its end.
  ~Tache();

  // Starts `travail` on a new thread, after waiting for the end of the
  // previous work. An exception that escapes the work ends it; echec() then
  // tells it.
  void lancer(Travail travail);
  // True from lancer() until the work has returned.
  bool en_cours() const { return en_cours_.load(std::memory_order_acquire); }
  // Asks the work to stop at its next tick; returns at once. Safe from any
  // thread, the work's own included.
  void arreter();
  // Waits until the work has returned (at once when none runs). Everything the
  // work wrote is then visible to the caller.
  void attendre();
  // After attendre() (which orders the work's writes before this read): the
  // exception that ended the last work, if any.
  Statut echec() const;

 private:
  std::stop_source arret_;
  std::thread fil_;
  std::atomic<bool> en_cours_{false};
  Statut echec_;  // written by the work's thread before it ends
};

}  // namespace arbrix

#endif  // ARBRIX_APP_TACHE_H_
