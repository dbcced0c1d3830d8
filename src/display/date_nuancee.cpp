#include "display/date_nuancee.h"

namespace arbrix {

namespace {

std::string selon_type(const InfosDate& date, const EcrireDate& ecrire) {
  // "_" is a death known without its date.
  const bool premiere = !date.d.empty() && date.d != "_", seconde = !date.d2.empty();
  if (date.t == "J") return seconde ? "jusqu'à " + ecrire(date.d2) : "";
  if (!premiere) return "";
  const std::string d = ecrire(date.d);
  if (date.t == "R") return "vers " + d;
  if (date.t == "V") return "av. " + d;
  if (date.t == "P") return "ap. " + d;
  if (date.t == "D") return "depuis " + d;
  if (date.t == "E") return seconde ? "entre " + d + " et " + ecrire(date.d2) : "ap. " + d;
  return d;
}

}  // namespace

std::string date_nuancee(const InfosDate& date, const EcrireDate& ecrire) {
  const std::string texte = selon_type(date, ecrire);
  if (texte.empty()) return texte;
  if (date.q == "C") return "calc. " + texte;
  if (date.q == "E") return "est. " + texte;
  return texte;
}

}  // namespace arbrix
