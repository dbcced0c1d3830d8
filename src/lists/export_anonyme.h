#ifndef ARBRIX_LISTS_EXPORT_ANONYME_H_
#define ARBRIX_LISTS_EXPORT_ANONYME_H_

#include <cstddef>
#include <ctime>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "lists/presomption_vie.h"
#include "lists/progression.h"
#include "storage/lecture_arbre.h"
#include "util/statut.h"

namespace arbrix {

inline constexpr const char* kTitreNomExportManquant = "Ooops...";
inline constexpr const char* kMsgNomExportManquant = "Merci de préciser le nom du fichier GEDCOM à créer.";
inline constexpr const char* kTitreNomExportRefuse = "Oooops...";
inline constexpr const char* kMsgExtensionExport = "l'extension du fichier doit être .ged";
inline constexpr const char* kMsgNomExportInvalide = "Le nom de fichier n'est pas valide...";
inline constexpr const char* kMsgDossierExportInvalide =
    "Le nom du dossier n'est pas valide : il contient un caractère de contrôle.";
inline constexpr const char* kTitreFichierCree = "Le fichier est créé";

// The file an export is about to write.
struct FichierExport {
  std::string nom;     // as completed: "arbre" gives "arbre.ged"
  std::string chemin;  // the export folder, "/", the name
};

// Checks the name typed for the export into folder `dossier`: not empty,
// ".ged" added when it holds no ".", the part after its last "." "ged" in
// any case, no "/" (it names a file of the folder shown) and no control
// character (a line break, a tab, DEL...), and a file that can be written
// there (an existing one is left as it is until the export is complete). A
// folder holding a control character is refused with
// kMsgDossierExportInvalide, whatever the name. A refusal fails with
// Code::Saisie, titled kTitreNomExportManquant or kTitreNomExportRefuse.
Resultat<FichierExport> preparer_fichier_export(const std::string& dossier, std::string_view saisi);

// Today's date as the header of the export gives it: "05 Jan 2027", the
// month's English abbreviation whatever the machine's language.
std::string date_d_export(const std::tm& jour);

// Whether the export keeps the persons presumed living private, and under
// which rule (presume_vivant).
struct ProtectionVivants {
  bool active = true;
  ReglePresomption regle;
};
// The years of the rule the export proposes.
inline constexpr int kAnneesVivants = 100;

// What an export wrote.
struct BilanExport {
  std::size_t lignes = 0;    // the lines of the file
  std::size_t proteges = 0;  // the persons kept private
  bool operator==(const BilanExport&) const = default;
};

// Writes the anonymised copy of dataset id_db (FiltreAnonyme over its raw
// lines, read in line order and never held whole) to `fichier.chemin`, its
// header's FILE line giving `fichier.nom` only. The copy holds one CHAR line,
// the one by which the import read the records (FiltreAnonyme::lignes_char),
// written right after "0 HEAD" so that no line is read before its character
// set is known; the file is written in the set that line names
// (codage_declare), so that a re-import reads back every line as it was
// written. When `vivants` is active, the lines are read twice: first for
// who is presumed living (RecensementVivants), then for the copy, in which
// those persons and the unions of living spouses keep no date and no place.
// The file takes its name only once complete: a store that fails, a full
// disk or a stop leave what was there before. A dataset without lines gives
// an empty file of 0 lines; lines that end without a trailer (an import
// stopped early) get one. `progression` counts the lines read (each read
// counts). Reads on `arbre`, which nothing else uses meanwhile. Gives the
// lines of the written file and the persons protected; or fails, nothing
// written, with Code::Base (the store) or Code::Fichier (the file), both
// titled "Problème d'accès !", or Code::Interrompu (a stop).
Resultat<BilanExport> exporter_anonyme(LectureArbre& arbre, Id id_db, const FichierExport& fichier,
                                       const std::string& date_du_jour, const ProtectionVivants& vivants,
                                       std::stop_token arret = {}, const ProgressionListe& progression = {});

// The message of a written export, shown under kTitreFichierCree: "Le
// fichier <nom> a bien été créé.\nIl comporte <lignes> lignes.", then what
// became of the living: how many persons the copy keeps private when
// `protection_active`, a reminder that they are written whole otherwise.
std::string msg_fichier_cree(const std::string& nom, const BilanExport& bilan, bool protection_active);

}  // namespace arbrix

#endif  // ARBRIX_LISTS_EXPORT_ANONYME_H_
