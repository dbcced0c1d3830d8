#ifndef ARBRIX_PDF_COUPURE_LIGNES_H_
#define ARBRIX_PDF_COUPURE_LIGNES_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace arbrix {

// The width of each byte of a one-byte encoding, in any unit.
using Chasses = std::array<double, 256>;

// `texte` (one byte a character) cut into lines no wider than `largeur_max`:
// a line ends at "\n", or before the character that would pass the width, at
// the last space before it (that space is dropped), inside the word when the
// line has no space. A line holds one character at least, however narrow the
// width. "\r" is ignored and a final "\n" ends the last line without adding
// an empty one, and so does a space where the text wraps; an empty text is
// one empty line.
std::vector<std::string> couper_en_lignes(std::string_view texte, double largeur_max,
                                          const Chasses& chasses);

}  // namespace arbrix

#endif  // ARBRIX_PDF_COUPURE_LIGNES_H_
