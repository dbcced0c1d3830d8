#ifndef ARBRIX_IMPORT_MOTS_DATE_H_
#define ARBRIX_IMPORT_MOTS_DATE_H_

#include <optional>
#include <string>
#include <string_view>

namespace arbrix {

// The words a written date is made of: months of three calendars, calendar
// marks, qualifiers in French, Roman numerals; and the French words a date of
// another calendar is shown in.

enum class Calendrier { Gregorien, Julien, Hebreu, Republicain, Inconnu };

// A word in lower case without its accents (é, è, ê, ë give e; â, à a; ô o;
// û, ù u; î, ï i; ç c), for comparing words as a French reader does.
std::string cle_mot(std::string_view mot);

// The calendar a mark names: GEDCOM 5.5.1 escapes (@#DJULIAN@, "@#DFRENCH R@"
// as one word, ...) and GEDCOM 7.0 keywords (JULIAN, FRENCH_R, ...). Marks
// of calendars Arbrix cannot read (@#DROMAN@, @#DUNKNOWN@, ROMAN, UNKNOWN, an
// extension _CAL) give Inconnu; any other word nullopt.
std::optional<Calendrier> calendrier_marque(std::string_view mot);

// The month 1 to 12 that a word names: a GEDCOM month (JAN ... DEC, any
// case), or a month name (English, French, German, Dutch, Spanish, Italian,
// Portuguese) or its beginning of at least three letters, with or without
// accents and a final full stop ("sept.", "juil", "février", "Aoû", "Juni").
// 0 for any other word: a word that only begins like a month ("après",
// "JULIAN", "décès", "mariage") is none, nor a beginning two months share
// ("jui").
int mois_gregorien(std::string_view mot);

// The Republican month 1 to 12, or 13 for the complementary days, that a
// word names: GEDCOM codes (VEND ... FRUC, COMP, any case) or French names
// (vendémiaire, with or without accents); 0 otherwise.
int mois_republicain(std::string_view mot);
// A French name of a Republican month (not a GEDCOM code).
bool nom_mois_republicain(std::string_view mot);

// The Hebrew month 1 (TSH) to 13 (ELL) of a GEDCOM code, any case; 0
// otherwise.
int mois_hebreu(std::string_view mot);

// The value of a Roman numeral (I to MMMCMXCIX, any case, written the usual
// way); nullopt for any other word.
std::optional<int> nombre_romain(std::string_view mot);
std::string romain(int nombre);

// French names, for showing a date of another calendar.
std::string nom_mois_francais(int mois);                              // "avril"
std::string nom_republicain(int mois);                                // "vendémiaire"
std::string nom_hebreu(int mois, bool annee_embolismique);            // "tichri", "adar I"

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_MOTS_DATE_H_
