#ifndef ARBRIX_IMPORT_GEDCOM_SPLIT_H_
#define ARBRIX_IMPORT_GEDCOM_SPLIT_H_

#include <string>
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

// The level-0 line of a record: "0 @I12@ INDI", "0 INDI" (a GEDCOM 7.0
// record without identifier), "0 HEAD", "0 @N1@ NOTE text".
struct LigneNiveau0 {
  // The cross-reference identifier with its two "@"; empty when the record
  // has none. It runs to the second "@", blanks included ("@N 1@").
  std::string_view xref;
  // The record's tag; empty when the line has none.
  std::string_view tag;
  std::string_view valeur;
  // A tag made of letters, digits and "_" only, as GEDCOM writes them: a
  // record the import can open (or read past). Otherwise the line is no
  // record at all (no tag, "0 @I1@", an identifier without its second "@").
  bool tag_valide = false;
};

// Cuts a line already trimmed whose level (its first word) is "0".
LigneNiveau0 decouper_niveau_0(std::string_view ligne);

// The text a line value stands for: "@@" is one "@" (anywhere in GEDCOM
// 5.5 and 5.5.1; at the start of the value only in GEDCOM 7).
std::string texte_de_valeur(std::string_view valeur, bool version_7);

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_GEDCOM_SPLIT_H_
