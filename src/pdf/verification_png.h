#ifndef ARBRIX_PDF_VERIFICATION_PNG_H_
#define ARBRIX_PDF_VERIFICATION_PNG_H_

#include <string>

#include "util/statut.h"

namespace arbrix {

// Whether the file `chemin` is a whole PNG image that decodes from its
// signature to its end. libharu stops the program on a PNG that turns out
// damaged while it decodes it: an image goes to it only once this said yes.
// The failure's message names the file and says why.
Statut verifier_png(const std::string& chemin);

}  // namespace arbrix

#endif  // ARBRIX_PDF_VERIFICATION_PNG_H_
