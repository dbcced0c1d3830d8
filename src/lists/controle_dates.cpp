#include "lists/controle_dates.h"

#include "lists/document_ctrld.h"
#include "lists/pdf.h"

namespace arbrix {

namespace {

constexpr const char* kTitreSaisie = "Vérifiez votre saisie";

}  // namespace

Avis avis_fichier_occupe(const std::string& chemin) {
  return {kTitreFichierOccupe, "Veuillez fermer le fichier " + chemin + "\net relancer la recherche."};
}

CreationControle creer_controle_dates(LectureArbre& arbre, Id id_db, const DossierPdf& sortie,
                                      const ChoixControle& choix, std::stop_token arret,
                                      const ProgressionListe& progression) {
  CreationControle creation;
  if (!choix.une_date_cochee()) {
    creation.refus = Avis{kTitreSaisie, kMsgAucuneDateCochee};
    return creation;
  }
  const std::string chemin = chemin_dans(sortie.dossier, kFichierControleDates);
  if (!fichier_dispo(chemin)) {
    creation.refus = avis_fichier_occupe(chemin);
    return creation;
  }

  if (progression) progression(0, 0);
  Resultat<DatesAControler> liste = collecter_dates(arbre, id_db, choix, arret);
  if (!liste.ok()) {
    creation.refus = Avis{kTitreProblemeAcces, liste.message()};
    return creation;
  }
  if (arret.stop_requested()) {
    creation.interrompue = true;
    return creation;
  }
  const std::vector<std::vector<std::string>> pages = pages_ctrld(*liste);
  // The window says "Écriture du document (N page(s))..." while it is written.
  if (progression) progression(pages.size(), pages.size());
  const Statut ecrit = ecrire_document_ctrld(pages, chemin, {sortie.logo, horodatage_entete()});
  if (!ecrit.ok()) {
    creation.refus = Avis{kTitreProblemeAcces, ecrit.message()};
    return creation;
  }
  creation.document = chemin;
  creation.personnes = liste->entrees().size();
  return creation;
}

}  // namespace arbrix
