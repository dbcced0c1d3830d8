#include "pdf/coupure_lignes.h"

#include <algorithm>

#include "util/utf8.h"

namespace arbrix {

std::vector<std::string> couper_en_lignes(std::string_view texte, double largeur_max, const Chasse& chasse) {
  std::string s(texte);
  s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
  if (!s.empty() && s.back() == '\n') s.pop_back();

  std::vector<std::string> lignes;
  size_t debut = 0;
  size_t espace = std::string::npos;  // the line's last space
  double largeur = 0;
  auto finir_ligne = [&](size_t fin, size_t suite) {
    lignes.push_back(s.substr(debut, fin - debut));
    debut = suite;
    espace = std::string::npos;
    largeur = 0;
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '\n') {
      finir_ligne(i, i + 1);
      i = debut;
      continue;
    }
    if (s[i] == ' ') espace = i;
    size_t suivant = i;
    largeur += chasse(lire_utf8(s, suivant));
    if (largeur <= largeur_max) {
      i = suivant;
    } else if (espace != std::string::npos) {
      finir_ligne(espace, espace + 1);
      i = debut;
    } else {
      if (i == debut) i = suivant;
      finir_ligne(i, i);
    }
  }
  // A text that ends at a wrapping space has no line after it.
  bool reste_une_ligne = debut < s.size() || debut == 0 || s[debut - 1] == '\n';
  if (reste_une_ligne) lignes.push_back(s.substr(debut));
  return lignes;
}

}  // namespace arbrix
