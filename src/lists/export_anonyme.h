#ifndef ARBRIX_LISTS_EXPORT_ANONYME_H_
#define ARBRIX_LISTS_EXPORT_ANONYME_H_

#include <cstddef>
#include <ctime>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "lists/avis.h"
#include "lists/progression.h"
#include "storage/lecture_arbre.h"

namespace arbrix {

inline constexpr const char* kTitreNomExportManquant = "Ooops...";
inline constexpr const char* kMsgNomExportManquant = "Merci de préciser le nom du fichier GEDCOM à créer.";
inline constexpr const char* kTitreNomExportRefuse = "Oooops...";
inline constexpr const char* kMsgExtensionExport = "l'extension du fichier doit être .ged";
inline constexpr const char* kMsgNomExportInvalide = "Le nom de fichier n'est pas valide...";
inline constexpr const char* kTitreFichierCree = "Le fichier est créé";

// The file an export is about to write.
struct FichierExport {
  std::string nom;     // as completed: "arbre" gives "arbre.ged"
  std::string chemin;  // the export folder, "/", the name
  std::optional<Avis> refus;  // why nothing can be written; nom and chemin then unset
};

// Checks the name typed for the export into folder `dossier`: not empty,
// ".ged" added when it holds no ".", the part after its last "." "ged" in
// any case, no "/" (it names a file of the folder shown), and a file that
// can be written there (an existing one is left as it is until the export
// is complete).
FichierExport preparer_fichier_export(const std::string& dossier, std::string_view saisi);

// Today's date as the header of the export gives it: "05 Jan 2027", the
// month's English abbreviation whatever the machine's language.
std::string date_d_export(const std::tm& jour);

struct ExportAnonyme {
  std::size_t lignes = 0;        // the lines of the written file
  std::optional<Avis> refus;     // why no file was written
  bool interrompu = false;       // stopped on request: nothing was written
};

// Writes the anonymised copy of dataset id_db (FiltreAnonyme over its raw
// lines, read in line order and never held whole) to `fichier.chemin`, in
// the character set its CHAR line declares. The file takes its name only
// once complete: a store that fails, a full disk or a stop leave what was
// there before. A dataset without lines gives an empty file of 0 lines;
// lines that end without a trailer (an import stopped early) get one.
// `progression` counts the lines read. Reads on `arbre`, which nothing else
// uses meanwhile.
ExportAnonyme exporter_anonyme(LectureArbre& arbre, Id id_db, const FichierExport& fichier,
                               const std::string& date_du_jour, std::stop_token arret = {},
                               const ProgressionListe& progression = {});

// The message of a written export: "Le fichier <nom> a bien été
// créé.\nIl comporte <lignes> lignes.".
Avis avis_fichier_cree(const std::string& nom, std::size_t lignes);

}  // namespace arbrix

#endif  // ARBRIX_LISTS_EXPORT_ANONYME_H_
