#ifndef ARBRIX_UTIL_INI_FILE_H_
#define ARBRIX_UTIL_INI_FILE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/statut.h"

namespace arbrix {

// The configuration file's format: sections compared with their case, keys
// without it; "key = value" or "key : value"; lines beginning with "#" or ";"
// are comments; values trimmed. Written in Windows-1252 with CR LF (in UTF-8
// behind a byte-order mark when a value does not fit Windows-1252), sections
// and keys in the order read or added, one empty line after each section.
// Texts in memory are UTF-8.
class IniFile {
 public:
  struct Entree {
    std::string cle;  // in lower case; lookups ignore the case they are given in
    std::string valeur;
  };
  struct Section {
    std::string nom;
    std::vector<Entree> entrees;
  };

  // Parses text in the file's form: CR LF or LF; UTF-8 when it begins with
  // the byte-order mark EF BB BF (the mark dropped, an invalid sequence read
  // as U+FFFD), Windows-1252 otherwise, whatever its bytes look like.
  static IniFile depuis_texte(std::string_view octets);
  // Reads a file; a missing or unreadable file reads as empty.
  static IniFile lire(const std::string& chemin);

  bool a_section(std::string_view section) const;
  std::optional<std::string> valeur(std::string_view section, std::string_view cle) const;
  // Sets a value, adding the section and/or key at the end when missing. A new
  // key is stored in lower case.
  void fixer(std::string_view section, std::string_view cle, std::string_view valeur);

  // The file's bytes: CR LF, "key = value", an empty line after each
  // section; Windows-1252 when every character fits it, otherwise the whole
  // file in UTF-8 after a byte-order mark, so that no character is lost.
  // depuis_texte tells the two apart by the mark.
  std::string en_texte() const;
  // Rewrites the whole file with mode 0600 (through a temporary file renamed
  // over it, so a full disk never leaves half a file). A failure carries the
  // message naming the file and the system's reason.
  Statut ecrire(const std::string& chemin) const;

  const std::vector<Section>& sections() const { return sections_; }

 private:
  std::vector<Section> sections_;
};

}  // namespace arbrix

#endif  // ARBRIX_UTIL_INI_FILE_H_
