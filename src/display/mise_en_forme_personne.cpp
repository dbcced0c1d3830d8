#include "display/mise_en_forme_personne.h"

#include "display/dat_mef.h"
#include "util/majuscules.h"

namespace arbrix {

MiseEnFormePersonne::MiseEnFormePersonne(std::string_view options)
    : options_(lire_options_affichage(options)) {
  // Formats 0 and 1 write the month as digits.
  if (options_.format_date == 2) mois_ = liste_mois("3");
  if (options_.format_date == 3) mois_ = liste_mois("");
}

std::string MiseEnFormePersonne::noms(std::string_view prenom, std::string_view patronyme) const {
  const std::string nom = options_.majuscules ? majuscules(patronyme) : std::string(patronyme);
  const std::string_view separateur = options_.virgule ? ", " : " ";
  std::string texte;
  if (options_.nom_d_abord) {
    texte.append(nom).append(separateur).append(prenom);
  } else {
    texte.append(prenom).append(separateur).append(nom);
  }
  return texte;
}

std::string MiseEnFormePersonne::dates(std::string_view naissance, std::string_view deces) const {
  if (deces == "_") deces = {};
  if (!options_.dates || (naissance.empty() && deces.empty())) return "";
  const int format = options_.format_date;
  std::string texte = options_.dates_apres_espace ? " " : " - ";
  if (options_.etiquettes) {
    if (!naissance.empty()) {
      texte.append("dn: ").append(DatMef::mef(naissance, format, mois_));
      if (!deces.empty()) texte += ' ';
    }
    if (!deces.empty()) texte.append("dd: ").append(DatMef::mef(deces, format, mois_));
  } else {
    texte.append(DatMef::mef(naissance, format, mois_)).append("-").append(
        DatMef::mef(deces, format, mois_));
  }
  return texte;
}

std::string MiseEnFormePersonne::resume(Id id_pers, std::string_view prenom,
                                        std::string_view patronyme, std::string_view naissance,
                                        std::string_view deces) const {
  std::string texte = noms(prenom, patronyme);
  if (options_.numero) {
    std::string numero = "#" + std::to_string(id_pers);
    if (options_.parentheses) numero = "(" + numero + ")";
    texte = options_.numero_avant ? numero + " " + texte : texte + " " + numero;
  }
  return texte + dates(naissance, deces);
}

}  // namespace arbrix
