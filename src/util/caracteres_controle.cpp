#include "util/caracteres_controle.h"

#include <cstdio>

#include "util/utf8.h"

namespace arbrix {

namespace {

constexpr bool est_controle(char32_t cp) {
  return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F);
}

void ecrire_echappe(const char* format, unsigned valeur, std::string& sortie) {
  char code[8];
  std::snprintf(code, sizeof code, format, valeur);
  sortie += code;
}

}  // namespace

bool retirer_controles(std::string& texte) {
  // Fast path: most lines hold none.
  bool trouve = false;
  for (unsigned char c : texte) {
    if ((c < 0x20 && c != '\t') || c == 0x7F || c == 0xC2) {
      trouve = true;
      break;
    }
  }
  if (!trouve) return false;
  std::string propre;
  propre.reserve(texte.size());
  bool retire = false;
  for (size_t pos = 0; pos < texte.size();) {
    const size_t debut = pos;
    bool valide = true;
    const char32_t cp = lire_utf8(texte, pos, &valide);
    if (valide && est_controle(cp) && cp != '\t') {
      if (cp == '\v' || cp == '\f') propre += ' ';
      retire = true;
      continue;
    }
    propre.append(texte, debut, pos - debut);
  }
  texte = std::move(propre);
  return retire;
}

bool contient_controle(std::string_view texte) {
  for (size_t pos = 0; pos < texte.size();) {
    bool valide = true;
    const char32_t cp = lire_utf8(texte, pos, &valide);
    if (valide && est_controle(cp)) return true;
  }
  return false;
}

std::string texte_affichable(std::string_view texte, std::size_t max_caracteres) {
  std::string sortie;
  std::size_t caracteres = 0;
  for (size_t pos = 0; pos < texte.size();) {
    if (caracteres == max_caracteres) {
      sortie += "…";
      break;
    }
    const size_t debut = pos;
    bool valide = true;
    const char32_t cp = lire_utf8(texte, pos, &valide);
    if (!valide) {
      // One escape per byte of the invalid sequence.
      for (size_t i = debut; i < pos; ++i) {
        ecrire_echappe("\\x%02X", static_cast<unsigned char>(texte[i]), sortie);
      }
    } else if (est_controle(cp)) {
      ecrire_echappe(cp < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(cp), sortie);
    } else {
      sortie.append(texte, debut, pos - debut);
    }
    ++caracteres;
  }
  return sortie;
}

}  // namespace arbrix
