#include "cli/sortie_pdf.h"

#include <iostream>

#include "app/config.h"
#include "cli/arguments.h"
#include "util/programme.h"

namespace arbrix::cli {

int lire_sortie_pdf(DossierPdf& sortie) {
  sortie.dossier = dossier_pdf_configure();
  if (sortie.dossier.empty()) return refuser("Aucun répertoire des pdf n'est configuré (section pdf, clé path).");
  sortie.logo = dossier_du_programme() + "a-logo.png";
  return 0;
}

int signaler(const Avis& avis, int statut) {
  std::cerr << avis.titre << "\n" << avis.texte << "\n";
  return statut;
}

}  // namespace arbrix::cli
