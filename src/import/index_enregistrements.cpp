#include "import/index_enregistrements.h"

#include <algorithm>
#include <limits>

#include "import/gedcom_split.h"
#include "import/identifiants.h"
#include "util/caracteres_controle.h"
#include "util/texte.h"

namespace arbrix {

namespace {

// Whether a raw line may be a level-0 line: "0" then a blank, after blanks.
bool peut_etre_niveau_0(std::string_view ligne) {
  std::size_t i = 0;
  while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
  return i + 1 < ligne.size() && ligne[i] == '0' && (ligne[i + 1] == ' ' || ligne[i + 1] == '\t');
}

}  // namespace

IndexEnregistrements IndexEnregistrements::indexer(std::string_view octets, Codage codage) {
  IndexEnregistrements index;
  LecteurLignes lecteur(octets);
  std::string_view brute;
  std::string texte;
  while (lecteur.suivante(brute)) {
    if (!peut_etre_niveau_0(brute)) continue;
    // Read as the import reads it (decoded, control characters removed,
    // trimmed), so that both find the same identifiers.
    decoder_ligne(brute, codage, texte);
    retirer_controles(texte);
    const LigneNiveau0 ligne = decouper_niveau_0(rogner(texte));
    if (ligne.tag == "INDI") index.ajouter(Genre::Personne, ligne.xref);
    if (ligne.tag == "FAM") index.ajouter(Genre::Union, ligne.xref);
  }
  index.numeroter();
  return index;
}

void IndexEnregistrements::ajouter(Genre genre, std::string_view xref) {
  Numeros& n = de(genre);
  if (xref.empty()) {
    n.en_attente.emplace_back();
    return;
  }
  if (n.par_xref.find(xref) != n.par_xref.end()) return;
  if (n.xrefs_en_attente.find(xref) != n.xrefs_en_attente.end()) return;
  const std::optional<Id> naturel = numero_naturel(xref);
  if (naturel && n.pris.insert(*naturel).second) {
    n.par_xref.emplace(std::string(xref), *naturel);
    return;
  }
  n.en_attente.emplace_back(xref);
  n.xrefs_en_attente.emplace(xref);
}

void IndexEnregistrements::numeroter() {
  for (Numeros& n : numeros_) {
    const auto plus_haut = std::max_element(n.pris.begin(), n.pris.end());
    n.prochain = plus_haut == n.pris.end() ? 1 : *plus_haut;
    for (const std::string& xref : n.en_attente) {
      const Id numero = n.libre();
      if (xref.empty()) {
        n.sans_xref.push_back(numero);
      } else {
        n.par_xref.emplace(xref, numero);
      }
    }
    n.en_attente.clear();
    n.xrefs_en_attente.clear();
  }
}

Id IndexEnregistrements::Numeros::libre() {
  // Above the highest number kept; past the largest number, the free ones
  // from 1 up.
  while (pris.count(prochain) > 0) {
    prochain = prochain == std::numeric_limits<Id>::max() ? 1 : prochain + 1;
  }
  pris.insert(prochain);
  return prochain;
}

Id IndexEnregistrements::numero(Genre genre, std::string_view xref, std::size_t rang_sans_xref) {
  Numeros& n = de(genre);
  if (xref.empty()) {
    while (n.sans_xref.size() <= rang_sans_xref) n.sans_xref.push_back(n.libre());
    return n.sans_xref[rang_sans_xref];
  }
  if (const auto trouve = n.par_xref.find(xref); trouve != n.par_xref.end()) return trouve->second;
  const Id numero = n.libre();
  n.par_xref.emplace(std::string(xref), numero);
  return numero;
}

IndexEnregistrements::Pointeur IndexEnregistrements::resoudre(Genre genre,
                                                              std::string_view valeur) const {
  const std::string_view xref = xref_de(valeur);
  if (xref.empty()) return {Renvoi::Illisible, 0};
  if (pointeur_vide(xref)) return {Renvoi::Vide, 0};
  const Numeros& n = de(genre);
  if (const auto trouve = n.par_xref.find(xref); trouve != n.par_xref.end()) {
    return {Renvoi::Enregistrement, trouve->second};
  }
  const std::optional<Id> naturel = numero_naturel(xref);
  if (naturel && n.pris.count(*naturel) == 0) return {Renvoi::Numero, *naturel};
  return {Renvoi::Absent, 0};
}

}  // namespace arbrix
