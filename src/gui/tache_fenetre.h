#ifndef ARBRIX_GUI_TACHE_FENETRE_H_
#define ARBRIX_GUI_TACHE_FENETRE_H_

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/tache_typee.h"

namespace arbrix {

// What a window keeps of a piece of long work whatever its types: enough to
// stop it, wait for it and know whether it runs.
class TacheArretable {
 public:
  virtual ~TacheArretable() = default;
  // Asks the work to stop; returns at once.
  virtual void arreter() = 0;
  // Stops the work, waits for its end and drops what it would still deliver.
  virtual void abandonner() = 0;
  // Waits for the work's end and delivers at once what it left (tests).
  virtual void finir() = 0;
  virtual bool en_cours() const = 0;
};

// A TacheTypee whose progress and result reach a window on the GUI thread:
// each wake-up is a queued call, so a burst of reports costs one call, which
// hands `avancer` every report since the previous one, in order; the result
// goes to `conclure` once, after the last report, the work's thread ended.
// Nothing is delivered once this object is destroyed (its destructor stops
// the work and waits for it), so a window that owns it is never called back
// after it is gone. To be used from the GUI thread only.
template <class R, class A>
class TacheFenetre : public TacheArretable {
 public:
  using Travail = typename TacheTypee<R, A>::Travail;
  using Avancer = std::function<void(const std::vector<A>&)>;
  using Conclure = std::function<void(Resultat<R>)>;

  TacheFenetre(Avancer avancer, Conclure conclure)
      : avancer_(std::move(avancer)), conclure_(std::move(conclure)), tache_([this] { poster(); }) {}

  // Starts `travail`; nothing when a work runs already.
  void lancer(Travail travail) {
    if (tache_.en_cours()) return;
    tache_.lancer(std::move(travail));
  }
  void arreter() override { tache_.arreter(); }
  void abandonner() override {
    tache_.arreter();
    tache_.attendre();
    (void)tache_.prendre();
  }
  void finir() override {
    tache_.attendre();
    livrer();
  }
  bool en_cours() const override { return tache_.en_cours(); }

 private:
  // On the work's thread: one queued delivery per wake-up, to the context
  // object, which lives on the GUI thread and dies after the work has ended.
  void poster() {
    QMetaObject::invokeMethod(contexte_.get(), [this] { livrer(); }, Qt::QueuedConnection);
  }

  void livrer() {
    typename TacheTypee<R, A>::Livraison livraison = tache_.prendre();
    if (!livraison.avancements.empty() && avancer_) avancer_(livraison.avancements);
    if (livraison.resultat && conclure_) conclure_(std::move(*livraison.resultat));
  }

  Avancer avancer_;
  Conclure conclure_;
  std::unique_ptr<QObject> contexte_ = std::make_unique<QObject>();
  // After contexte_: destroyed first, so the work has ended before its
  // deliveries' target goes.
  TacheTypee<R, A> tache_;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_TACHE_FENETRE_H_
