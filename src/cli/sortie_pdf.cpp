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

int lire_options_noms(Sql& connexion, OptionsAffichage& options) {
  const Resultat<std::string> lues = connexion.mef_info();
  if (!lues.ok()) return signaler(lues.statut());
  options = lire_options_affichage(*lues);
  return 0;
}

int signaler(const Statut& statut) {
  if (!statut.titre().empty()) std::cerr << statut.titre() << "\n";
  std::cerr << statut.message() << "\n";
  return statut_de_sortie(statut.code());
}

}  // namespace arbrix::cli
