#include "storage/colonnes_mysql.h"

#include "storage/connexion_mysql.h"
#include "util/utf8.h"

namespace arbrix {

ColonnesMysql ColonnesMysql::lire(MYSQL* db) {
  ColonnesMysql colonnes;
  Reponse r = executer_mysql(db,
                             "SELECT TABLE_NAME, COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH,"
                             " CHARACTER_OCTET_LENGTH, IS_NULLABLE FROM information_schema.COLUMNS"
                             " WHERE TABLE_SCHEMA = DATABASE()",
                             {});
  if (!r.statut.ok()) return colonnes;
  for (const Ligne& l : r.lignes) {
    Colonne c;
    const auto caracteres = entier_de(l[2]);
    const auto octets = entier_de(l[3]);
    if (caracteres && octets && *caracteres > 0 && *octets > 0) {
      c.largeur = Largeur{static_cast<size_t>(*caracteres), static_cast<size_t>(*octets)};
    }
    c.nul = texte_de(l[4]) == "YES";
    colonnes.colonnes_[{texte_de(l[0]), texte_de(l[1])}] = c;
  }
  return colonnes;
}

const ColonnesMysql::Colonne* ColonnesMysql::trouver(std::string_view table,
                                                    std::string_view colonne) const {
  auto it = colonnes_.find(std::pair<std::string, std::string>(table, colonne));
  return it == colonnes_.end() ? nullptr : &it->second;
}

std::optional<ColonnesMysql::Largeur> ColonnesMysql::largeur(std::string_view table,
                                                             std::string_view colonne) const {
  const Colonne* c = trouver(table, colonne);
  return c ? c->largeur : std::nullopt;
}

bool ColonnesMysql::accepte_nul(std::string_view table, std::string_view colonne) const {
  const Colonne* c = trouver(table, colonne);
  return c && c->nul;
}

std::optional<size_t> couper_a_largeur(std::string& texte, ColonnesMysql::Largeur largeur) {
  // A text has at least as many bytes as characters: most fit at once.
  if (texte.size() <= largeur.caracteres && texte.size() <= largeur.octets) return std::nullopt;
  size_t caracteres = 0;
  size_t garde = 0;
  for (size_t i = 0; i <= texte.size(); ++i) {
    if (i < texte.size() && suite_utf8(texte[i])) continue;
    // i is where character number `caracteres` starts (or the end): the
    // bytes before it are whole characters.
    if (caracteres <= largeur.caracteres && i <= largeur.octets) garde = i;
    ++caracteres;
  }
  if (garde == texte.size()) return std::nullopt;
  texte.resize(garde);
  return caracteres - 1;
}

}  // namespace arbrix
