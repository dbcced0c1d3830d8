#ifndef ARBRIX_IMPORT_GEDCOM_DATE_H_
#define ARBRIX_IMPORT_GEDCOM_DATE_H_

#include <string>
#include <string_view>
#include <utility>

#include "storage/types.h"

namespace arbrix {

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
