#ifndef ARBRIX_LISTS_DOSSIER_PDF_H_
#define ARBRIX_LISTS_DOSSIER_PDF_H_

#include <string>

namespace arbrix {

// Where a list's documents go.
struct DossierPdf {
  std::string dossier;  // the PDF folder as configured (a notice may show it)
  std::string logo;     // the PNG of the page headers
};

// The file `nom` of the PDF folder `dossier`, which is configured with its
// final separator but may have lost it: "/a/pdf" and "/a/pdf/" both give
// "/a/pdf/nom". An empty folder gives `nom` (the working folder).
std::string chemin_dans(const std::string& dossier, const std::string& nom);

// True when `chemin` can be written: an existing file is opened for writing
// (and left as it is: a list is only replaced once its new document is
// complete), a missing one is created in its folder and removed again.
// False when the folder is missing or not writable, or the path names a
// folder or a file that cannot be opened.
bool fichier_dispo(const std::string& chemin);

}  // namespace arbrix

#endif  // ARBRIX_LISTS_DOSSIER_PDF_H_
