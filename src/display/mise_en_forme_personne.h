#ifndef ARBRIX_DISPLAY_MISE_EN_FORME_PERSONNE_H_
#define ARBRIX_DISPLAY_MISE_EN_FORME_PERSONNE_H_

#include <optional>
#include <string>
#include <string_view>

#include "display/options_affichage.h"
#include "display/ox_temps.h"
#include "storage/types.h"

namespace arbrix {

// The person that shows what display options give when no dataset offers
// one (the display options window, arbrix-cli options).
struct PersonneExemple {
  Id id = 12;
  std::string prenom = "Jean", patronyme = "Dupont";
  InfosDate naissance{"X", "X", "18900217", "", "", ""}, deces{"X", "X", "19500503", "", "", ""};
};

// The person summary of the lists under one display option string, read
// once: a list of any length builds its lines with one of these, without
// reading the store's options again for each person.
class MiseEnFormePersonne {
 public:
  explicit MiseEnFormePersonne(std::string_view options);
  explicit MiseEnFormePersonne(const OptionsAffichage& options);

  // The one-line summary of person `id_pers`: names in the order and with the
  // separator chosen, the number and the dates when chosen. A surname in
  // capitals is the capitals of its printable form (forme_imprimable): as
  // written in Latin, Greek and Cyrillic ("МАЛЬЦЕВ"), in Latin letters for the
  // scripts that have no capitals ("山田" gives "SHĀN TIÁN"). `naissance` and
  // `deces` are stored date records: their date d (eight digits, or empty;
  // a death date "_" counts as empty) or, under "~", the date in words that
  // say how certain it is (date_nuancee: "vers 1747"). Under "dt" nothing at
  // all is added when both are empty.
  //   "pndt:#()" and Jean Dupont, #12, 18900217, 19500503:
  //   "Jean Dupont (#12) - dn: 17/02/1890 dd: 03/05/1950"
  std::string resume(Id id_pers, std::string_view prenom, std::string_view patronyme,
                     const InfosDate& naissance, const InfosDate& deces) const;

 private:
  std::string noms(std::string_view prenom, std::string_view patronyme) const;
  // A date as the options write it; nullopt when the record has none.
  std::optional<std::string> date(const InfosDate& date) const;
  std::string dates(const InfosDate& naissance, const InfosDate& deces) const;

  OptionsAffichage options_;
  ListeMois mois_;
};

}  // namespace arbrix

#endif  // ARBRIX_DISPLAY_MISE_EN_FORME_PERSONNE_H_
