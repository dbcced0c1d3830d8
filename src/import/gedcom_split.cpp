#include "import/gedcom_split.h"

#include <cstddef>

namespace arbrix {

namespace {

bool est_separateur(char c) { return c == ' ' || c == '\t'; }
bool est_chiffre(char c) { return c >= '0' && c <= '9'; }

std::size_t sauter_blancs(std::string_view texte, std::size_t pos) {
  while (pos < texte.size() && est_separateur(texte[pos])) ++pos;
  return pos;
}

std::size_t fin_mot(std::string_view texte, std::size_t pos) {
  while (pos < texte.size() && !est_separateur(texte[pos])) ++pos;
  return pos;
}

}  // namespace

LigneGedcom decouper_ligne(std::string_view ligne) {
  LigneGedcom resultat;
  const std::size_t fin_niveau = fin_mot(ligne, 0);
  if (fin_niveau == 0) return resultat;
  for (std::size_t i = 0; i < fin_niveau; ++i) {
    if (!est_chiffre(ligne[i])) return resultat;
  }
  const std::size_t debut_tag = sauter_blancs(ligne, fin_niveau);
  const std::size_t fin_tag = fin_mot(ligne, debut_tag);
  if (fin_tag == debut_tag) return resultat;

  resultat.forme = fin_niveau == 1 ? LigneGedcom::Forme::Lisible : LigneGedcom::Forme::Profonde;
  resultat.niveau = ligne[0];
  resultat.tag = ligne.substr(debut_tag, fin_tag - debut_tag);
  std::string_view valeur = ligne.substr(sauter_blancs(ligne, fin_tag));
  while (!valeur.empty() && est_separateur(valeur.back())) valeur.remove_suffix(1);
  resultat.valeur = valeur;
  return resultat;
}

}  // namespace arbrix
