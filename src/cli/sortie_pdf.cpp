#include "cli/sortie_pdf.h"

#include "app/config.h"
#include "util/programme.h"

namespace arbrix::cli {

Resultat<DossierPdf> lire_sortie_pdf() {
  DossierPdf sortie;
  sortie.dossier = dossier_pdf_configure();
  if (sortie.dossier.empty()) {
    return Statut::saisie("Aucun répertoire des pdf n'est configuré (section pdf, clé path).");
  }
  sortie.logo = dossier_des_donnees() + "a-logo.png";
  return sortie;
}

Resultat<OptionsAffichage> lire_options_noms(Sql& connexion) {
  const Resultat<std::string> lues = connexion.mef_info();
  if (!lues.ok()) return lues.statut();
  return lire_options_affichage(*lues);
}

}  // namespace arbrix::cli
