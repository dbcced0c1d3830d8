#include "storage/envoi_mysql.h"

#include <exception>

namespace arbrix {

namespace {

// MySQL's error number of a key already present (ER_DUP_ENTRY).
constexpr int kErreurDoublon = 1062;

// Enough to keep the server busy while the file is read, little memory.
constexpr size_t kLotsEnFile = 4;

}  // namespace

void envoyer_une_par_une(SessionMysql& session, const InsertionImport& insertion,
                         std::span<const Valeur> valeurs, std::vector<RefusEnvoi>& refus) {
  const size_t colonnes = insertion.colonnes.size();
  for (size_t debut = 0; debut + colonnes <= valeurs.size(); debut += colonnes) {
    Reponse r = session.executer(insertion.sql, valeurs.subspan(debut, colonnes));
    if (r.statut.ok() || r.statut.numero() == kErreurDoublon) continue;
    refus.push_back({&insertion, r.statut.message(), r.statut.numero()});
  }
}

std::unique_ptr<EnvoiMysql> EnvoiMysql::ouvrir(const ParamsConnexion& prm) {
  std::unique_ptr<EnvoiMysql> envoi(new EnvoiMysql());
  if (!envoi->session_.ouvrir(prm).ok()) return nullptr;
  envoi->fil_ = std::thread([e = envoi.get()] { e->boucle(); });
  return envoi;
}

EnvoiMysql::~EnvoiMysql() {
  {
    std::lock_guard verrou(mutex_);
    fin_ = true;
  }
  change_.notify_all();
  if (fil_.joinable()) fil_.join();
}

void EnvoiMysql::envoyer(const InsertionImport& insertion, const std::string& sql,
                         std::vector<Valeur> valeurs) {
  std::unique_lock verrou(mutex_);
  change_.wait(verrou, [&] { return file_.size() < kLotsEnFile; });
  file_.push_back({&insertion, &sql, std::move(valeurs)});
  change_.notify_all();
}

std::vector<RefusEnvoi> EnvoiMysql::attendre() {
  std::unique_lock verrou(mutex_);
  change_.wait(verrou, [&] { return file_.empty() && !occupe_; });
  return std::exchange(refus_, {});
}

void EnvoiMysql::boucle() {
  mysql_thread_init();
  std::unique_lock verrou(mutex_);
  for (;;) {
    change_.wait(verrou, [&] { return fin_ || !file_.empty(); });
    if (file_.empty()) break;
    Lot lot = std::move(file_.front());
    file_.pop_front();
    occupe_ = true;
    change_.notify_all();
    verrou.unlock();
    std::vector<RefusEnvoi> refus;
    try {
      if (!session_.executer(*lot.sql, lot.valeurs).statut.ok()) {
        envoyer_une_par_une(session_, *lot.insertion, lot.valeurs, refus);
      }
    } catch (const std::exception& e) {
      // Nothing may leave the thread; the batch's rows count as refused
      // (some may be stored: counting the rows kept would tell).
      const size_t rangees = lot.valeurs.size() / lot.insertion->colonnes.size();
      refus.assign(rangees, {lot.insertion, e.what(), 0});
    }
    verrou.lock();
    for (RefusEnvoi& r : refus) refus_.push_back(std::move(r));
    occupe_ = false;
    change_.notify_all();
  }
  verrou.unlock();
  session_.fermer();
  mysql_thread_end();
}

}  // namespace arbrix
