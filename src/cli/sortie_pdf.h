#ifndef ARBRIX_CLI_SORTIE_PDF_H_
#define ARBRIX_CLI_SORTIE_PDF_H_

#include "display/options_affichage.h"
#include "lists/dossier_pdf.h"
#include "storage/sql.h"
#include "util/statut.h"

namespace arbrix::cli {

// Where the lists' documents go: the PDF folder of the configuration and the
// logo among the programs' data (dossier_des_donnees); fails (Saisie) when no PDF folder is
// configured.
Resultat<DossierPdf> lire_sortie_pdf();

// The display options the lists name persons with, as the store keeps them.
Resultat<OptionsAffichage> lire_options_noms(Sql& connexion);

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_SORTIE_PDF_H_
