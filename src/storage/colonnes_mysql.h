#ifndef ARBRIX_STORAGE_COLONNES_MYSQL_H_
#define ARBRIX_STORAGE_COLONNES_MYSQL_H_

#include <mysql.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace arbrix {

// What the text columns of a MySQL store can hold, read from the server's
// catalogue once per connection. Stores created before the wide columns have
// narrow ones (char(20) dates, char(70) places, char(255) lines...), whose
// widths the writes must respect; a new store's columns hold any text the
// program writes.
class ColonnesMysql {
 public:
  struct Largeur {
    size_t caracteres = 0;
    size_t octets = 0;
  };

  // The columns of the connection's current database; none known when the
  // catalogue cannot be read (nothing is then cut).
  static ColonnesMysql lire(MYSQL* db);

  // The width of a text column, nullopt for an unknown column or one of the
  // other types.
  std::optional<Largeur> largeur(std::string_view table, std::string_view colonne) const;
  // Whether the column takes NULL (false for an unknown column).
  bool accepte_nul(std::string_view table, std::string_view colonne) const;

 private:
  struct Colonne {
    std::optional<Largeur> largeur;
    bool nul = false;
  };
  const Colonne* trouver(std::string_view table, std::string_view colonne) const;

  std::map<std::pair<std::string, std::string>, Colonne, std::less<>> colonnes_;
};

// Cuts the UTF-8 `texte` to at most `largeur` (characters and bytes, the
// stricter of the two) without splitting a character. Gives the number of
// characters it had when it was cut, nullopt when it fitted.
std::optional<size_t> couper_a_largeur(std::string& texte, ColonnesMysql::Largeur largeur);

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_COLONNES_MYSQL_H_
