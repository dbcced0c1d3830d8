#ifndef ARBRIX_LISTS_ASCENDANCE_DOCUMENTS_H_
#define ARBRIX_LISTS_ASCENDANCE_DOCUMENTS_H_

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "lists/document_ascendance.h"
#include "lists/dossier_pdf.h"
#include "lists/progression.h"
#include "lists/rechercher.h"
#include "storage/sql.h"

namespace arbrix {

inline constexpr const char* kTitreOups = "Oooops...";
inline constexpr const char* kMsgSansReference = "Vous devez préciser la personne de référence !";
inline constexpr const char* kMsgSansAncetre =
    "Vous devez préciser l'ancêtre à relier à la personne de référence !";

// What the user asked for.
struct ChoixAscendance {
  TypeAscendance type = TypeAscendance::plus_eloigne;
  Id id_pref = 0;  // the reference person; 0 until chosen
  Id id_anc = 0;   // the ancestor of TypeAscendance::ancetre; 0 until chosen
  int profondeur = 1;  // the depth count of TypeAscendance::plus_eloigne
  ContenuAscendance contenu;
};

// The file of the k-th ancestry document (from 1) of `dossier`:
// Ascendance.pdf, then Ascendance_2.pdf, Ascendance_3.pdf...
std::string fichier_ascendance(const std::string& dossier, std::size_t k);
std::string fichier_notice(const std::string& dossier);

// The message that refuses a creation whose choices are incomplete.
std::optional<Avis> verifier_choix(const ChoixAscendance& choix);

// Makes sure Ascendance.pdf can be written (fichier_dispo), then
// deletes the documents of the previous creation: Ascendance.pdf,
// Ascendance_k.pdf for any whole number k, Info.pdf; no other file. The
// message when the folder cannot be written or a document not deleted.
std::optional<Avis> preparer_dossier(const std::string& dossier);


struct CreationAscendance {
  // The documents written, in the order to open them: the ancestry
  // documents, then the notice last.
  std::vector<std::string> documents;
  // Why the creation stopped, when it did (choices, folder, too many lines,
  // a document not written): shown to the user.
  std::optional<Avis> refus;
  // Persons met in their own ancestry: shown after the documents.
  std::optional<Avis> boucle;
};

// The whole creation: checks, folder, search, one document per line of
// ascent (with "" and "Aucun résultat..." added to the subtitles when the
// ancestor was not found), then the notice. Reads on `connexion`, which
// nothing else uses meanwhile. `progression` counts the documents written
// (0 of 0 while the search runs).
CreationAscendance creer_ascendance(Sql& connexion, Id id_db, const DossierPdf& sortie,
                                    const ChoixAscendance& choix, std::stop_token arret = {},
                                    const ProgressionListe& progression = {});

}  // namespace arbrix

#endif  // ARBRIX_LISTS_ASCENDANCE_DOCUMENTS_H_
