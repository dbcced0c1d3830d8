#ifndef ARBRIX_LISTS_FICHIER_SOURCE_H_
#define ARBRIX_LISTS_FICHIER_SOURCE_H_

// What an export may write over: never a GEDCOM file a dataset was imported
// from, and an existing file only once the user has agreed.

#include <string>
#include <vector>

#include "storage/sql.h"
#include "util/statut.h"

namespace arbrix {

inline constexpr const char* kTitreRemplacerFichier = "Remplacer le fichier ?";

// Refuses `cible` when it is the very file one of `sources` was imported
// from: the same file on disk (device and inode), whatever path names it
// ("./willis.ged", a symbolic link, a hard link). The refusal (Code::Saisie,
// titled "Oooops...") names the file and the first dataset imported from it
// (msg_fichier_source). A source that no longer exists, and a target that
// does not exist yet, match nothing.
Statut refuser_fichier_source(const std::string& cible, const std::vector<SourceJeu>& sources);

// The same check against the sources the store `magasin` keeps
// (sources_bdd). A store that cannot give them fails (Code::Base, titled
// "Problème d'accès !"): nothing is written on a guess.
Statut refuser_fichier_source(Sql& magasin, const std::string& cible);

// The refusal's text: "Le fichier <nom> est le fichier GEDCOM importé dans le
// jeu de données « <description> » : la copie anonymisée ne peut pas le
// remplacer.\nChoisissez un autre nom.".
std::string msg_fichier_source(const std::string& nom, const std::string& description);

// Whether something is already at `cible`: true for a file (or a link to
// one), which the export would replace; false when nothing is there. What
// cannot be replaced by a file (a folder, a device...) fails with the
// refusal of an invalid name (Code::Saisie, "Oooops...", "Le nom de fichier
// n'est pas valide...").
Resultat<bool> fichier_existant(const std::string& cible);

// What the export would do at `cible`, as the window and arbrix-cli check
// it before writing: refused when a dataset of `magasin` was imported from
// it or the store cannot tell (refuser_fichier_source), or when what stands
// there is no file (fichier_existant); otherwise whether a file is there,
// which the export would replace.
Resultat<bool> cible_export(Sql& magasin, const std::string& cible);

// The question asked before an existing file is replaced, under
// kTitreRemplacerFichier: "Le fichier <nom> existe déjà dans ce
// dossier.\nVoulez-vous le remplacer par la copie anonymisée ?".
std::string msg_remplacer_fichier(const std::string& nom);

}  // namespace arbrix

#endif  // ARBRIX_LISTS_FICHIER_SOURCE_H_
