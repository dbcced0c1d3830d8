#include "import/bilan_refus.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace arbrix {

namespace {

// How the text of what the store refused begins.
constexpr std::string_view kDebutRefus = "la base de données a refusé ";

std::string partie(long nombre, const char* quoi, long lus) {
  std::string texte = std::to_string(nombre) + " " + quoi;
  if (lus > 0) texte += " sur " + std::to_string(lus);
  return texte;
}

}  // namespace

std::string decrire_refus(const RefusImport& refus, const LusImport& lus) {
  std::vector<std::string> parties;
  if (refus.individus > 0) parties.push_back(partie(refus.individus, "individu(s)", lus.individus));
  if (refus.unions > 0) parties.push_back(partie(refus.unions, "union(s)", lus.unions));
  if (refus.lieux > 0) parties.push_back(partie(refus.lieux, "lieu(x)", 0));
  if (refus.lignes > 0) parties.push_back(partie(refus.lignes, "ligne(s)", lus.lignes));
  if (refus.liens > 0) parties.push_back(partie(refus.liens, "lien(s)", 0));
  if (refus.complements > 0) {
    parties.push_back(partie(refus.complements, "identifiant(s) ou autre(s) nom(s)", 0));
  }
  if (parties.empty()) return "";
  std::string texte(kDebutRefus);
  for (size_t i = 0; i < parties.size(); ++i) {
    if (i > 0) texte += i + 1 == parties.size() ? " et " : ", ";
    texte += parties[i];
  }
  return texte;
}

RefusImport bilan_refus(Sql& sql, Id id_db, const LusImport& lus) {
  RefusImport refus = sql.refus_import();
  if (refus.validations == 0) return refus;
  const auto manquants = [](const Resultat<long>& gardes, long lus_table, long deja) {
    if (!gardes.ok()) return deja;
    return std::max(deja, lus_table - *gardes);
  };
  refus.individus = manquants(sql.nbr_ind(id_db), lus.individus, refus.individus);
  refus.unions = manquants(sql.nbr_unions_stockees(id_db), lus.unions, refus.unions);
  refus.lignes = manquants(sql.nbr_lignes_gedcom(id_db), lus.lignes, refus.lignes);
  return refus;
}

}  // namespace arbrix
