#include "display/mise_en_forme_personne.h"

#include "display/dat_mef.h"
#include "display/date_nuancee.h"
#include "util/forme_imprimable.h"
#include "util/majuscules.h"

namespace arbrix {

MiseEnFormePersonne::MiseEnFormePersonne(std::string_view options)
    : MiseEnFormePersonne(lire_options_affichage(options)) {}

MiseEnFormePersonne::MiseEnFormePersonne(const OptionsAffichage& options) : options_(options) {
  // Formats 0 and 1 write the month as digits.
  if (options_.format_date == 2) mois_ = liste_mois("3");
  if (options_.format_date == 3) mois_ = liste_mois("");
}

std::string MiseEnFormePersonne::noms(std::string_view prenom, std::string_view patronyme) const {
  // A script without capitals (Han, Arabic...) takes the printable form's
  // Latin letters first, so that it is in capitals too.
  const std::string nom = options_.majuscules ? majuscules(forme_imprimable(patronyme)) : std::string(patronyme);
  const std::string_view separateur = options_.virgule ? ", " : " ";
  std::string texte;
  if (options_.nom_d_abord) {
    texte.append(nom).append(separateur).append(prenom);
  } else {
    texte.append(prenom).append(separateur).append(nom);
  }
  return texte;
}

std::optional<std::string> MiseEnFormePersonne::date(const InfosDate& date) const {
  const auto ecrire = [this](const std::string& d) { return DatMef::mef(d, options_.format_date, mois_); };
  if (options_.nuances && date.t == "J" && !date.d2.empty()) return date_nuancee(date, ecrire);
  if (date.d.empty() || date.d == "_") return std::nullopt;
  return options_.nuances ? date_nuancee(date, ecrire) : ecrire(date.d);
}

std::string MiseEnFormePersonne::dates(const InfosDate& naissance_lue, const InfosDate& deces_lu) const {
  const std::optional<std::string> naissance = date(naissance_lue), deces = date(deces_lu);
  if (!options_.dates || (!naissance && !deces)) return "";
  std::string texte = options_.dates_apres_espace ? " " : " - ";
  if (options_.etiquettes) {
    if (naissance) {
      texte.append("dn: ").append(*naissance);
      if (deces) texte += ' ';
    }
    if (deces) texte.append("dd: ").append(*deces);
  } else {
    texte.append(naissance.value_or("")).append("-").append(deces.value_or(""));
  }
  return texte;
}

std::string MiseEnFormePersonne::resume(Id id_pers, std::string_view prenom,
                                        std::string_view patronyme, const InfosDate& naissance,
                                        const InfosDate& deces) const {
  std::string texte = noms(prenom, patronyme);
  if (options_.numero) {
    std::string numero = "#" + std::to_string(id_pers);
    if (options_.parentheses) numero = "(" + numero + ")";
    texte = options_.numero_avant ? numero + " " + texte : texte + " " + numero;
  }
  return texte + dates(naissance, deces);
}

}  // namespace arbrix
