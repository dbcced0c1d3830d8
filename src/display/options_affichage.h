#ifndef ARBRIX_DISPLAY_OPTIONS_AFFICHAGE_H_
#define ARBRIX_DISPLAY_OPTIONS_AFFICHAGE_H_

#include <string>
#include <string_view>

namespace arbrix {

// The switches of the display option string (trace key mef_info), which says
// how the lists name a person. The string is not parsed into tokens: each
// switch is on when its token occurs anywhere in it, case ignored.
struct OptionsAffichage {
  bool nom_d_abord = false;         // "np": surname, then given names
  bool virgule = false;             // ",": the two name parts joined by ", "
  bool majuscules = false;          // "maj": surname in capitals
  bool numero = false;              // "#": the record number, #12
  bool parentheses = false;         // "()": (#12)
  bool numero_avant = false;        // "av": the number before the names
  bool dates = false;               // "dt": birth and death dates
  bool dates_apres_espace = false;  // "dte": one space before the dates, else " - "
  bool etiquettes = false;          // ":": "dn: " and "dd: " before the dates
  bool nuances = false;             // "~": an uncertain date says so (vers 1747, av. 1806)
  int format_date = 0;              // the character after the first "[" (0 to 3)
  bool operator==(const OptionsAffichage&) const = default;
};

// The switches a string sets. The date format is 0 unless the character
// right after the first "[" is 1, 2 or 3.
OptionsAffichage lire_options_affichage(std::string_view chaine);

// The string the display options window saves: its tokens in the fixed order
// "np", ",", "maj", "#", "av", "()", "dte" or "dtt", ":", "~", "[1".."[3".
// "#" brings "av" and "()" with it, "dt" brings ":" and "~": without the
// number or the dates they are not written. The choices of no switch give the empty
// string (read back as "pn").
std::string ecrire_options_affichage(const OptionsAffichage& options);

}  // namespace arbrix

#endif  // ARBRIX_DISPLAY_OPTIONS_AFFICHAGE_H_
