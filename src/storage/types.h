#ifndef ARBRIX_STORAGE_TYPES_H_
#define ARBRIX_STORAGE_TYPES_H_

#include <cstdint>
#include <optional>
#include <string>

namespace arbrix {

// Identifiers of datasets, persons, unions and places. Whole numbers, unique
// within a dataset only; a GEDCOM file may carry identifiers larger than 32
// bits.
using Id = std::int64_t;
// A column that may hold NULL: nullopt is "absent" (no place, no husband...).
using IdOpt = std::optional<Id>;

// The date record of one event: six texts, stored in the six columns of the
// event's date group (suffixes _q, _t, _d, _c, _d2, _c2).
//   q  "X" none, "C" calculated (CAL), "E" estimated (EST)
//   t  "X" single, "R" about, "V" before, "P" after, "E" between/from-to,
//      "D" from, "J" to
//   d  aaaammjj with 00 for a missing month or day, or empty
//   c  the text of the first date when it was read only in part, else empty
//   d2, c2  the same for the second date
// An event without DATE line has all six fields empty.
struct InfosDate {
  std::string q, t, d, c, d2, c2;
  bool operator==(const InfosDate&) const = default;
};

// What the import of a dataset kept, recorded beside it (table
// bdd_version): 0 for a dataset of an earlier version; 1 once the file's
// identifiers and the persons' other names are kept; 2 once the dates of
// other calendars are kept as written. From 1 on, a person or union without
// a kept identifier had the one its number makes (xref_implicite).
inline constexpr int kVersionImport = 2;

// The events whose date table date_ecrite keeps as its calendar wrote it
// when that calendar is not the Gregorian: a person's birth and death (by
// id_ind), a union and its separation (by id_union).
enum class Evenement : char { Naissance = 'N', Deces = 'D', Union = 'U', Separation = 'S' };

// The date of an event as written in its calendar ("12 vendémiaire an X").
struct DateEcrite {
  Evenement evenement = Evenement::Naissance;
  Id id = 0;
  std::string texte;
  bool operator==(const DateEcrite&) const = default;
};

// "@I12@" for person 12, "@F3@" for union 3: the identifiers that the store
// does not keep apart, since the number tells them.
inline std::string xref_individu_implicite(Id id_ind) { return "@I" + std::to_string(id_ind) + "@"; }
inline std::string xref_union_implicite(Id id_union) { return "@F" + std::to_string(id_union) + "@"; }

// One name of a person as written in the file (given names, surname) with
// their normal forms: the names after the first (married names, aliases,
// other spellings), which table autre_nom keeps.
struct NomPersonne {
  std::string prenom, patronyme;
  std::string pre_norm, pat_norm;
  bool operator==(const NomPersonne&) const = default;
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_TYPES_H_
