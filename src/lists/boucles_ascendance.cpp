#include "lists/boucles_ascendance.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>
#include <utility>

namespace arbrix {

namespace {

constexpr std::size_t kSansRang = std::numeric_limits<std::size_t>::max();

// The strongly connected sets of the graph "person -> his parents" (Tarjan's
// algorithm, with an explicit stack so that no ancestry is too deep); each
// set is a loop when it has two persons or more.
class Composantes {
 public:
  explicit Composantes(const ParentsParRang& parents)
      : parents_(parents), index_(parents.size(), kSansRang), bas_(parents.size(), 0),
        sur_pile_(parents.size(), false), composante_(parents.size(), kSansRang) {}

  // The set of every person, numbered from 0.
  const std::vector<std::size_t>& calculer() {
    for (std::size_t i = 0; i < parents_.size(); ++i) {
      if (index_[i] == kSansRang) parcourir(i);
    }
    return composante_;
  }
  std::size_t nombre() const { return nombre_; }

 private:
  void visiter(std::size_t v) {
    index_[v] = bas_[v] = prochain_++;
    pile_.push_back(v);
    sur_pile_[v] = true;
    appels_.push_back({v, 0});
  }

  void parcourir(std::size_t depart) {
    visiter(depart);
    while (!appels_.empty()) {
      auto& [v, suivant] = appels_.back();
      if (suivant < parents_[v].size()) {
        const std::size_t w = parents_[v][suivant++];
        if (index_[w] == kSansRang) {
          visiter(w);
        } else if (sur_pile_[w]) {
          bas_[v] = std::min(bas_[v], index_[w]);
        }
        continue;
      }
      const std::size_t fini = v;
      appels_.pop_back();
      if (!appels_.empty()) bas_[appels_.back().first] = std::min(bas_[appels_.back().first], bas_[fini]);
      if (bas_[fini] == index_[fini]) fermer(fini);
    }
  }

  void fermer(std::size_t racine) {
    std::size_t w = kSansRang;
    do {
      w = pile_.back();
      pile_.pop_back();
      sur_pile_[w] = false;
      composante_[w] = nombre_;
    } while (w != racine);
    ++nombre_;
  }

  const ParentsParRang& parents_;
  std::vector<std::size_t> index_, bas_;
  std::vector<bool> sur_pile_;
  std::vector<std::size_t> composante_;
  std::vector<std::size_t> pile_;
  std::vector<std::pair<std::size_t, std::size_t>> appels_;
  std::size_t prochain_ = 0, nombre_ = 0;
};

// The shortest cycle from `premier` back to him through parents of his own
// set (breadth first).
std::vector<std::size_t> cycle_par(std::size_t premier, const ParentsParRang& parents,
                                   const std::vector<std::size_t>& composante) {
  std::unordered_map<std::size_t, std::size_t> venu_de{{premier, premier}};
  std::deque<std::size_t> a_voir{premier};
  while (!a_voir.empty()) {
    const std::size_t v = a_voir.front();
    a_voir.pop_front();
    for (std::size_t w : parents[v]) {
      if (w == premier) {
        std::vector<std::size_t> cycle;
        for (std::size_t u = v; u != premier; u = venu_de.at(u)) cycle.push_back(u);
        cycle.push_back(premier);
        std::ranges::reverse(cycle);
        return cycle;
      }
      if (composante[w] != composante[premier] || !venu_de.emplace(w, v).second) continue;
      a_voir.push_back(w);
    }
  }
  return {premier};
}

}  // namespace

std::vector<std::vector<std::size_t>> boucles_ascendance(const ParentsParRang& parents) {
  Composantes composantes(parents);
  const std::vector<std::size_t>& composante = composantes.calculer();
  // The lowest rank of each set, and the number of its persons.
  std::vector<std::size_t> premier(composantes.nombre(), kSansRang), taille(composantes.nombre(), 0);
  for (std::size_t i = 0; i < parents.size(); ++i) {
    premier[composante[i]] = std::min(premier[composante[i]], i);
    ++taille[composante[i]];
  }
  std::vector<std::vector<std::size_t>> boucles;
  for (std::size_t i = 0; i < parents.size(); ++i) {
    if (premier[composante[i]] != i) continue;
    const bool son_propre_parent = std::ranges::find(parents[i], i) != parents[i].end();
    if (taille[composante[i]] < 2 && !son_propre_parent) continue;
    boucles.push_back(son_propre_parent ? std::vector<std::size_t>{i} : cycle_par(i, parents, composante));
  }
  return boucles;
}

}  // namespace arbrix
