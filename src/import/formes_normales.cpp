#include "import/formes_normales.h"

#include "util/ox_strutl.h"

namespace arbrix {

std::string FormesNormales::forme(std::string_view texte) {
  std::string cle(texte);
  auto trouve = memo_.find(cle);
  if (trouve != memo_.end()) return trouve->second;
  if (memo_.size() >= max_textes_) memo_.clear();
  std::string valeur = normaliser(texte);
  return memo_.emplace(std::move(cle), std::move(valeur)).first->second;
}

}  // namespace arbrix
