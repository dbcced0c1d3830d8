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
  // A new source, made before the thread starts: the work may ask its own
  // stop (through its owner) before fil_ is even assigned.
  arret_ = std::stop_source();
  en_cours_.store(true, std::memory_order_release);
  fil_ = std::thread([this, travail = std::move(travail), arret = arret_.get_token()] {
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

void Tache::arreter() { arret_.request_stop(); }

void Tache::attendre() {
  if (fil_.joinable()) fil_.join();
}

Statut Tache::echec() const { return echec_; }

}  // namespace arbrix
