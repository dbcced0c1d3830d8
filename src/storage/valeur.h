#ifndef ARBRIX_STORAGE_VALEUR_H_
#define ARBRIX_STORAGE_VALEUR_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "util/statut.h"

namespace arbrix {

// One value bound to a statement or read from a column: NULL (monostate), a
// whole number, or a text. Both dialects speak in these three kinds only.
using Valeur = std::variant<std::monostate, std::int64_t, std::string>;
using Ligne = std::vector<Valeur>;

// Outcome of one statement: its rows, or a failure of kind Base whose message
// is the database's error text and whose number (Statut::numero) is the one
// the server or the library gave (MySQL's error number, SQLite's extended
// result code; 0 when the failure is none of theirs). `sans_reponse` tells a
// failure where the server gave no answer in time (MySQL's read timeout):
// such a statement is not run a second time.
struct Reponse {
  Statut statut;
  std::vector<Ligne> lignes;
  bool sans_reponse = false;
};

// What receives the rows of a statement one at a time, instead of the
// answer's list of rows.
using ParLigne = std::function<void(const Ligne&)>;

// An identifier or NULL, as a bound value.
inline Valeur valeur_id(std::optional<std::int64_t> id) {
  if (id) return *id;
  return std::monostate{};
}

inline bool est_nul(const Valeur& v) { return std::holds_alternative<std::monostate>(v); }

// The whole number of a column; nullopt for NULL or a text.
inline std::optional<std::int64_t> entier_de(const Valeur& v) {
  if (const auto* n = std::get_if<std::int64_t>(&v)) return *n;
  return std::nullopt;
}

// The text of a column: a text as is, a number in decimal, NULL as "".
inline std::string texte_de(const Valeur& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
  return {};
}

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_VALEUR_H_
