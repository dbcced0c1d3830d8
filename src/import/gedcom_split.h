#ifndef ARBRIX_IMPORT_GEDCOM_SPLIT_H_
#define ARBRIX_IMPORT_GEDCOM_SPLIT_H_

#include <string_view>

namespace arbrix {

// One GEDCOM line cut into level, tag and value (views into the line).
struct LigneGedcom {
  enum class Forme {
    Lisible,    // niveau is one digit, tag is set
    Profonde,   // a level of two digits or more: read past without effect
    Illisible,  // empty, no digit first, a level that is not a number, no tag
  };
  Forme forme = Forme::Illisible;
  char niveau = '\0';
  std::string_view tag;
  std::string_view valeur;
};

// Cuts a line already trimmed at both ends. The level is the number before the
// first blank; the tag is the next word, whatever the run of blanks before it;
// the value is the rest after the blanks that follow the tag (empty when the
// line ends with the tag). Blanks are spaces and tabs.
LigneGedcom decouper_ligne(std::string_view ligne);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_GEDCOM_SPLIT_H_
