#ifndef ARBRIX_LISTS_CONTROLE_DATES_H_
#define ARBRIX_LISTS_CONTROLE_DATES_H_

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "lists/avis.h"
#include "lists/dates_a_controler.h"
#include "lists/dossier_pdf.h"
#include "lists/progression.h"

namespace arbrix {

inline constexpr const char* kTitreFichierOccupe = "Fichier en cours d'utilisation !";
inline constexpr const char* kMsgAucuneDateCochee =
    "Cochez au moins une sorte de date à contrôler : naissance, décès, mariage ou séparation.";

// The message when the document cannot be written: "Veuillez fermer le
// fichier <chemin>\net relancer la recherche.".
Avis avis_fichier_occupe(const std::string& chemin);


using CreationControle = CreationDocument;

// The date-check list of dataset id_db into Dates_à_vérifier.pdf of the PDF
// folder: first makes sure the file can be written (leaving it as it is),
// then collects the dates (collecter_dates), then writes the document whole.
// Reads on `arbre`, which nothing else uses meanwhile. `progression` counts
// the pages (0 of 0 while the dataset is read).
CreationControle creer_controle_dates(LectureArbre& arbre, Id id_db, const DossierPdf& sortie,
                                      const ChoixControle& choix, std::stop_token arret = {},
                                      const ProgressionListe& progression = {});

}  // namespace arbrix

#endif  // ARBRIX_LISTS_CONTROLE_DATES_H_
