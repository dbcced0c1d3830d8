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

bool est_tag(std::string_view tag) {
  if (tag.empty()) return false;
  for (char c : tag) {
    const bool lettre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!lettre && !est_chiffre(c) && c != '_') return false;
  }
  return true;
}

}  // namespace

LigneNiveau0 decouper_niveau_0(std::string_view ligne) {
  LigneNiveau0 resultat;
  std::size_t pos = sauter_blancs(ligne, fin_mot(ligne, 0));
  if (pos < ligne.size() && ligne[pos] == '@') {
    const auto fin_xref = ligne.find('@', pos + 1);
    if (fin_xref == std::string_view::npos) {
      resultat.tag = ligne.substr(pos);
      return resultat;
    }
    resultat.xref = ligne.substr(pos, fin_xref + 1 - pos);
    pos = sauter_blancs(ligne, fin_xref + 1);
  }
  const std::size_t fin_tag = fin_mot(ligne, pos);
  resultat.tag = ligne.substr(pos, fin_tag - pos);
  std::string_view valeur = ligne.substr(sauter_blancs(ligne, fin_tag));
  while (!valeur.empty() && est_separateur(valeur.back())) valeur.remove_suffix(1);
  resultat.valeur = valeur;
  resultat.tag_valide = est_tag(resultat.tag);
  return resultat;
}

std::string texte_de_valeur(std::string_view valeur, bool version_7) {
  if (valeur.find("@@") == std::string_view::npos) return std::string(valeur);
  if (version_7) return std::string(valeur.starts_with("@@") ? valeur.substr(1) : valeur);
  std::string texte;
  texte.reserve(valeur.size());
  for (std::size_t i = 0; i < valeur.size(); ++i) {
    texte += valeur[i];
    if (valeur[i] == '@' && i + 1 < valeur.size() && valeur[i + 1] == '@') ++i;
  }
  return texte;
}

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
