#include "app/tache.h"

#include <exception>
#include <string>
#include <utility>

namespace arbrix {

Tache::~Tache() {
  arreter();
  attendre();
}

void Tache::lancer(Travail travail) {
  attendre();
  echec_ = {};
  en_cours_.store(true, std::memory_order_release);
  fil_ = std::jthread([this, travail = std::move(travail)](std::stop_token arret) {
    Statut fin;
    try {
      travail(arret);
    } catch (const std::exception& e) {
      fin = Statut::base(e.what());
    } catch (...) {
      fin = Statut::base("erreur inconnue");
    }
    echec_ = std::move(fin);
    en_cours_.store(false, std::memory_order_release);
  });
}

void Tache::arreter() {
  if (fil_.joinable()) fil_.request_stop();
}

void Tache::attendre() {
  if (fil_.joinable()) fil_.join();
}

Statut Tache::echec() const { return echec_; }

}  // namespace arbrix
