#ifndef ARBRIX_LISTS_LISTE_ENFANTS_NATURELS_H_
#define ARBRIX_LISTS_LISTE_ENFANTS_NATURELS_H_

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "lists/avis.h"
#include "lists/dossier_pdf.h"
#include "lists/enfants_naturels.h"
#include "storage/sql.h"

namespace arbrix {

inline constexpr const char* kNomEnfantsNaturels = "Enfants_naturels.pdf";
inline constexpr const char* kTitreEnfantsNaturels = "Liste des éventuels enfants naturels";

inline constexpr const char* kTitreFichierIndisponible = "Problème d'accès au fichier !";

// The message when the document's file cannot be written (open in a viewer
// that holds it, or a folder that cannot be written).
Avis avis_fichier_indisponible(const std::string& chemin);

// Writes the list's document to `chemin`: the page frame with its title, the
// subtitle lines, then each person's summary at x 9 in a cell 193 wide, 5 per
// line, wrapped and carried over pages as needed. A failure to save leaves
// the previous file as it was.
Statut ecrire_enfants_naturels(const std::string& chemin, const std::string& logo,
                               const CriteresPere& criteres, const std::vector<EnfantNaturel>& liste);

using CreationEnfantsNaturels = CreationDocument;

// The whole creation: the check that Enfants_naturels.pdf of the PDF folder
// can be written (nothing is read otherwise), the selection over the active
// dataset, the document. Reads on `connexion`, which nothing else uses
// meanwhile. `progression` counts the persons examined.
CreationEnfantsNaturels creer_enfants_naturels(Sql& connexion, Id id_db, const DossierPdf& sortie,
                                               const CriteresPere& criteres,
                                               LectureDuJeu lecture = LectureDuJeu::ensembliste,
                                               std::stop_token arret = {},
                                               const ProgressionListe& progression = {});

}  // namespace arbrix

#endif  // ARBRIX_LISTS_LISTE_ENFANTS_NATURELS_H_
