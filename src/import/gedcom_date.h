#ifndef ARBRIX_IMPORT_GEDCOM_DATE_H_
#define ARBRIX_IMPORT_GEDCOM_DATE_H_

#include <string>
#include <string_view>
#include <utility>

namespace arbrix {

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

// The current year as the conversion sees it: the clock's year unless a test
// has fixed one. Thread-safe.
int annee_courante();
// Fixes the year read by eval_date (0 restores the clock). For tests.
void fixer_annee_courante(int annee);

// Converts the value of a DATE line.
InfosDate date(std::string_view valeur);
// Converts one date text into the pair (d, c).
std::pair<std::string, std::string> eval_date(std::string_view texte);
// The year found in a free text (runs of 4, then 3, then >31 2-digit
// digits, exactly one candidate), or empty.
std::string avec_annee(std::string_view texte);
// Month number "1".."12" from the first three characters of a word, any case,
// GEDCOM and French abbreviations; empty when unknown.
std::string mois2num(std::string_view mot);
// Eight-character aaaammjj form, zero-padded and cut to 4/2/2 characters.
std::string format_dt(std::string_view annee, std::string_view mois, std::string_view jour);
std::string format_dt(long annee, long mois, long jour);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_GEDCOM_DATE_H_
