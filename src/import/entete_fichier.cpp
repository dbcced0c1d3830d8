#include "import/entete_fichier.h"

#include "import/bloc_head.h"
#include "import/gedcom_split.h"
#include "util/encodings.h"
#include "util/texte.h"

namespace arbrix {

EnteteFichier lire_entete_fichier(std::string_view octets) {
  EnteteFichier entete;
  LecteurLignes lecteur(octets);
  std::string_view brute;
  bool dans_entete = false, dans_gedc = false;
  while (lecteur.suivante(brute)) {
    const LigneGedcom ligne = decouper_ligne(rogner(brute));
    if (ligne.forme != LigneGedcom::Forme::Lisible) continue;
    if (ligne.niveau == '0') {
      if (dans_entete || ligne.tag != "HEAD") break;
      dans_entete = true;
      continue;
    }
    if (!dans_entete) break;
    if (ligne.niveau == '1') {
      dans_gedc = ligne.tag == "GEDC";
      // UNICODE (UTF-16) said of a file that is not UTF-16 (that would have
      // been seen already) is a wrong label: it decides nothing.
      const bool utf16 = egal_sans_casse_ascii(ligne.valeur, "UNICODE") ||
                         egal_sans_casse_ascii(ligne.valeur, "UTF-16");
      if (ligne.tag == "CHAR" && !utf16 && !entete.char_declare) {
        entete.char_declare = true;
        entete.char_valeur = std::string(ligne.valeur);
      }
    } else if (ligne.niveau == '2' && dans_gedc && ligne.tag == "VERS") {
      entete.version = std::string(ligne.valeur);
    }
  }
  return entete;
}

bool est_version_7(std::string_view version) {
  return version == "7" || version.starts_with("7.");
}

CodageDepart codage_depart(const ContenuGedcom& contenu, const EnteteFichier& entete) {
  if (contenu.utf8_impose) return {Codage::Utf8, true};
  if (entete.char_declare) return {Codage::Cp1252, false};
  if (est_version_7(entete.version) || est_utf8(contenu.octets)) return {Codage::Utf8, true};
  return {Codage::Cp1252, true};
}

Codage codage_des_enregistrements(const CodageDepart& depart, const EnteteFichier& entete) {
  if (depart.fixe) return depart.codage;
  switch (lire_char(entete.char_valeur)) {
    case CharDeclare::Utf8: return Codage::Utf8;
    case CharDeclare::Ansel: return Codage::Ansel;
    case CharDeclare::Autre: return Codage::Cp1252;
  }
  return Codage::Cp1252;
}

}  // namespace arbrix
