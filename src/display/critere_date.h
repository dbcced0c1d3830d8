#ifndef ARBRIX_DISPLAY_CRITERE_DATE_H_
#define ARBRIX_DISPLAY_CRITERE_DATE_H_

#include <string>
#include <string_view>

#include "util/statut.h"

namespace arbrix {

// A date as the user types it in a search: a year (aaaa), a month (mm/aaaa)
// or a day (jj/mm/aaaa). It stands for the period it names, from its first
// to its last day.
struct DateSaisie {
  int annee = 0;
  int mois = 0;  // 0: the whole year
  int jour = 0;  // 0: the whole month (or year)
  bool operator==(const DateSaisie&) const = default;
};

// Reads a typed date: one to four digits for the year, one or two for the
// month (1 to 12) and the day (a day of that month), separated by "/"; blanks
// around it ignored. A failure carries the message to show.
Resultat<DateSaisie> lire_date_saisie(std::string_view texte);

// A birth or death date criterion of the person search.
class CritereDate {
 public:
  enum class Genre { Exact, Avant, Apres, Entre };

  // The criterion of `genre` on the typed `date` (and, for Entre, the typed
  // `date2`, which must not end before `date` begins). A failure carries the
  // message to show.
  static Resultat<CritereDate> creer(Genre genre, std::string_view date,
                                     std::string_view date2 = "");
  // The criterion written "avant:1850", "apres:03/1850", "exact:17/02/1890"
  // or "entre:1800:1810" (arbrix-cli).
  static Resultat<CritereDate> lire(std::string_view texte);

  // Any date of eight digits with a year (what a failure carries).
  CritereDate() = default;

  // Whether a stored date (aaaammjj, 00 for an unknown month or day) is
  // certainly within the criterion: the whole period it may stand for
  // (18500000: the year 1850) lies in the typed period (Exact, Entre, bounds
  // included), ends before it begins (Avant) or begins after it ends
  // (Apres). An empty date, or one that is not eight digits or has no year,
  // never matches.
  bool retient(std::string_view date_stockee) const;

 private:
  CritereDate(Genre genre, long debut, long fin) : genre_(genre), debut_(debut), fin_(fin) {}

  Genre genre_ = Genre::Entre;
  // The typed period as aaaammjj numbers: its first and last day (for Entre,
  // the first day of the first date and the last day of the second).
  long debut_ = 0;
  long fin_ = 99991231;
};

}  // namespace arbrix

#endif  // ARBRIX_DISPLAY_CRITERE_DATE_H_
