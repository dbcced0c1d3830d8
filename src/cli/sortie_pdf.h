#ifndef ARBRIX_CLI_SORTIE_PDF_H_
#define ARBRIX_CLI_SORTIE_PDF_H_

#include "lists/avis.h"
#include "lists/dossier_pdf.h"

namespace arbrix::cli {

// Where the lists' documents go: the PDF folder of the configuration and the
// logo that lies beside the program. Gives 0, or refuses (kSaisieInvalide,
// message on standard error) when no PDF folder is configured.
int lire_sortie_pdf(DossierPdf& sortie);

// Prints a list's message on standard error, its title then its text, and
// gives `statut`.
int signaler(const Avis& avis, int statut);

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_SORTIE_PDF_H_
