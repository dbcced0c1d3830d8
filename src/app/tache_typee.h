#ifndef ARBRIX_APP_TACHE_TYPEE_H_
#define ARBRIX_APP_TACHE_TYPEE_H_

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "app/tache.h"
#include "util/statut.h"

namespace arbrix {

// Long work that gives one value `R` and reports its progress as values `A`
// (an import's progress lines, a list's count of done items), on a thread of
// its own owned by this object.
//
// The protocol, the same for every piece of long work:
// - inputs go in by copy: the work is a closure that owns what it reads (its
//   own store connection among them) and nothing of its owner's;
// - progress goes out: the work reports values, which wait here in order;
// - one result comes back: the work's value, or the failure of an exception
//   that escaped it (Code::Base, its message);
// - the owner asks for a stop through the work's stop token; a work stopped
//   that way says so in its own result (it is the one who knows what it kept).
//
// The owner is woken through `reveil`, called on the work's thread whenever
// something new waits and no wake-up is pending yet, so a quick succession of
// reports costs one wake-up; the owner then takes everything that waits at
// once (prendre), on its own thread. The destructor stops the work and waits
// for its end, so nothing the work runs outlives its owner.
template <class R, class A>
class TacheTypee {
 public:
  using Rapport = std::function<void(const A&)>;
  using Travail = std::function<R(std::stop_token, const Rapport&)>;
  using Reveil = std::function<void()>;

  // What waits for the owner: the progress reported since the last prendre(),
  // in order, and the result once the work has returned.
  struct Livraison {
    std::vector<A> avancements;
    std::optional<Resultat<R>> resultat;
  };

  explicit TacheTypee(Reveil reveil) : reveil_(std::move(reveil)) {}
  TacheTypee(const TacheTypee&) = delete;
  TacheTypee& operator=(const TacheTypee&) = delete;
  ~TacheTypee() {
    fil_.arreter();
    fil_.attendre();
  }

  // Starts `travail` on a new thread, after the end of the previous work
  // (whose undelivered progress and result are dropped).
  void lancer(Travail travail) {
    fil_.attendre();
    {
      std::lock_guard<std::mutex> garde(verrou_);
      attente_ = {};
      reveil_en_attente_ = false;
    }
    fil_.lancer([this, travail = std::move(travail)](std::stop_token arret) {
      const Rapport rapport = [this](const A& avancement) { deposer_avancement(avancement); };
      deposer_resultat(executer(travail, arret, rapport));
    });
  }

  // Asks the work to stop at its next check; returns at once.
  void arreter() { fil_.arreter(); }
  // Waits for the work's thread to end (at once when none runs).
  void attendre() { fil_.attendre(); }
  // True from lancer() until the work's thread has ended.
  bool en_cours() const { return fil_.en_cours(); }

  // Takes everything that waits and re-arms the wake-up. When the result is
  // among it, the work's thread has been waited for: en_cours() is false.
  Livraison prendre() {
    Livraison prise;
    {
      std::lock_guard<std::mutex> garde(verrou_);
      prise = std::move(attente_);
      attente_ = {};
      reveil_en_attente_ = false;
    }
    if (prise.resultat) fil_.attendre();
    return prise;
  }

 private:
  static Resultat<R> executer(const Travail& travail, std::stop_token arret, const Rapport& rapport) {
    try {
      return travail(arret, rapport);
    } catch (const std::exception& e) {
      return Statut::base(e.what());
    } catch (...) {
      return Statut::base("erreur inconnue");
    }
  }

  void deposer_avancement(const A& avancement) {
    std::lock_guard<std::mutex> garde(verrou_);
    attente_.avancements.push_back(avancement);
    reveiller();
  }

  void deposer_resultat(Resultat<R> resultat) {
    std::lock_guard<std::mutex> garde(verrou_);
    attente_.resultat.emplace(std::move(resultat));
    reveiller();
  }

  // With verrou_ held.
  void reveiller() {
    if (reveil_en_attente_) return;
    reveil_en_attente_ = true;
    if (reveil_) reveil_();
  }

  Reveil reveil_;
  std::mutex verrou_;
  Livraison attente_;
  bool reveil_en_attente_ = false;
  // Last: destroyed first, once the work has ended.
  Tache fil_;
};

}  // namespace arbrix

#endif  // ARBRIX_APP_TACHE_TYPEE_H_
