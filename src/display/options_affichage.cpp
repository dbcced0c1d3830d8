#include "display/options_affichage.h"

#include "util/texte.h"

namespace arbrix {

namespace {

int format_date(std::string_view chaine) {
  const size_t crochet = chaine.find('[');
  if (crochet == std::string_view::npos || crochet + 1 >= chaine.size()) return 0;
  const char c = chaine[crochet + 1];
  return c >= '0' && c <= '3' ? c - '0' : 0;
}

}  // namespace

OptionsAffichage lire_options_affichage(std::string_view chaine) {
  const std::string s = minuscules_ascii(chaine);
  auto a = [&s](std::string_view jeton) { return s.find(jeton) != std::string::npos; };
  OptionsAffichage o;
  o.nom_d_abord = a("np");
  o.virgule = a(",");
  o.majuscules = a("maj");
  o.numero = a("#");
  o.parentheses = a("()");
  o.numero_avant = a("av");
  o.dates = a("dt");
  o.dates_apres_espace = a("dte");
  o.etiquettes = a(":");
  o.nuances = a("~");
  o.format_date = format_date(s);
  return o;
}

std::string ecrire_options_affichage(const OptionsAffichage& o) {
  std::string s;
  if (o.nom_d_abord) s += "np";
  if (o.virgule) s += ",";
  if (o.majuscules) s += "maj";
  if (o.numero) {
    s += "#";
    if (o.numero_avant) s += "av";
    if (o.parentheses) s += "()";
  }
  if (o.dates) {
    s += o.dates_apres_espace ? "dte" : "dtt";
    if (o.etiquettes) s += ":";
    if (o.nuances) s += "~";
  }
  if (o.format_date >= 1 && o.format_date <= 3) s += "[" + std::to_string(o.format_date);
  return s;
}

}  // namespace arbrix
