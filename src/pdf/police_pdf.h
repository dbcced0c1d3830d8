#ifndef ARBRIX_PDF_POLICE_PDF_H_
#define ARBRIX_PDF_POLICE_PDF_H_

#include <hpdf.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/statut.h"

namespace arbrix {

// The TrueType font of a document, embedded in it and drawn through
// libharu's UTF-8 encoder (a libharu 2.3 private header of this folder: it
// hands out libharu's handles).
class PolicePdf {
 public:
  // Loads the font file `chemin` into `pdf`, embedded (libharu writes the
  // glyphs that the document uses and the tables they need), with a
  // ToUnicode map so that viewers give back the text as drawn; makes "UTF-8"
  // the document's encoder, which the information dictionary also takes. A
  // file that is missing or is not a TrueType font is a failure
  // (Code::Fichier) whose message names it.
  static Resultat<PolicePdf> charger(HPDF_Doc pdf, const std::string& chemin);

  PolicePdf() = default;

  HPDF_Font police() const { return police_; }

  // The text as this font draws it: its printable form (forme_imprimable),
  // "\n" kept, "\r" dropped, any other control a space; a character the font
  // lacks (or beyond U+FFFF, which libharu's encoder does not take) becomes
  // its ASCII transliteration when the font has all of it, else "?".
  std::string dessinable(std::string_view texte) const;

  // The advance of a character of a dessinable() text, in thousandths of the
  // font size; 0 for "\n".
  double chasse(char32_t cp) const;

  // Gives the font the widths of the characters that dessinable() let
  // through, in place of libharu's, which list every character of the font
  // (some 24 KB, uncompressed, in every document). Before the save.
  HPDF_STATUS ecrire_largeurs() const;

 private:
  bool a_un_glyphe(char32_t cp) const;
  void ajouter_remplacant(char32_t cp, std::string& sortie) const;

  HPDF_Font police_ = nullptr;
  HPDF_FontDef definition_ = nullptr;
  mutable std::unordered_map<char32_t, double> chasses_;
  mutable std::vector<bool> employes_ = std::vector<bool>(0x10000);  // the characters drawn
};

}  // namespace arbrix

#endif  // ARBRIX_PDF_POLICE_PDF_H_
