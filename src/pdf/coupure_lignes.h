#ifndef ARBRIX_PDF_COUPURE_LIGNES_H_
#define ARBRIX_PDF_COUPURE_LIGNES_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace arbrix {

// The width of one character, in any unit.
using Chasse = std::function<double(char32_t)>;

// `texte` (UTF-8) cut into lines no wider than `largeur_max`: a line ends at
// "\n", or before the character that would pass the width, at the last space
// before it (that space is dropped), inside the word when the line has no
// space. A line holds one character at least, however narrow the width, and
// is never cut inside a character's bytes (an invalid byte counts as one
// character). "\r" is ignored and a final "\n" ends the last line without
// adding an empty one, and so does a space where the text wraps; an empty
// text is one empty line.
std::vector<std::string> couper_en_lignes(std::string_view texte, double largeur_max, const Chasse& chasse);

}  // namespace arbrix

#endif  // ARBRIX_PDF_COUPURE_LIGNES_H_
