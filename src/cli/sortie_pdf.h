#ifndef ARBRIX_CLI_SORTIE_PDF_H_
#define ARBRIX_CLI_SORTIE_PDF_H_

#include "display/options_affichage.h"
#include "lists/dossier_pdf.h"
#include "storage/sql.h"
#include "util/statut.h"

namespace arbrix::cli {

// Where the lists' documents go: the PDF folder of the configuration and the
// logo that lies beside the program. Gives 0, or refuses (kSaisieInvalide,
// message on standard error) when no PDF folder is configured.
int lire_sortie_pdf(DossierPdf& sortie);

// Reads the display options the lists name persons with into `options`.
// Gives 0, or the exit status of the store's failure (its message on
// standard error).
int lire_options_noms(Sql& connexion, OptionsAffichage& options);

// Prints a list's failure or notice on standard error, its title (when it
// has one) then its message, and gives the exit status of its kind
// (statut_de_sortie).
int signaler(const Statut& statut);

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_SORTIE_PDF_H_
