#ifndef ARBRIX_LISTS_ASCENDANCE_DOCUMENTS_H_
#define ARBRIX_LISTS_ASCENDANCE_DOCUMENTS_H_

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "display/options_affichage.h"
#include "lists/document_ascendance.h"
#include "lists/dossier_pdf.h"
#include "lists/progression.h"
#include "lists/rechercher.h"
#include "storage/lecture_arbre.h"
#include "util/statut.h"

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

// Ok, or the refusal of a creation whose choices are incomplete
// (Code::Saisie, titled kTitreOups).
Statut verifier_choix(const ChoixAscendance& choix);

// Makes sure Ascendance.pdf can be written (fichier_dispo), then
// deletes the documents of the previous creation: Ascendance.pdf,
// Ascendance_k.pdf for any whole number k, Info.pdf; no other file. Ok, or
// Code::Fichier (titled "Problème d'accès !") when the folder cannot be
// written or a document not deleted.
Statut preparer_dossier(const std::string& dossier);

// What a creation of ancestry documents wrote.
struct DocumentsAscendance {
  // The documents written, in the order to open them: the ancestry
  // documents, then the notice last.
  std::vector<std::string> documents;
  // Persons met in their own ancestry: a notice (Code::Avertissement) shown
  // after the documents; ok when there are none.
  Statut boucle;
};

// The documents, or why the creation stopped: the choices (Code::Saisie),
// the folder or a document not written (Code::Fichier), too many lines
// (Code::Limite), the store (Code::Base), a stop (Code::Interrompu). A failed
// creation still gives `boucle`, and the documents it had written when a
// document could not be written; none after a failed read of the store or a
// stop (those written are deleted).
using CreationAscendance = Resultat<DocumentsAscendance>;

// The whole creation: checks, folder, search, one document per line of
// ascent (with "" and "Aucun résultat..." added to the subtitles when the
// ancestor was not found), then the notice. Reads on `arbre`, which nothing
// else uses meanwhile; persons are named under `options`. `progression`
// counts the documents written (0 of 0 while the search runs).
CreationAscendance creer_ascendance(LectureArbre& arbre, Id id_db, const OptionsAffichage& options,
                                    const DossierPdf& sortie, const ChoixAscendance& choix,
                                    std::stop_token arret = {}, const ProgressionListe& progression = {});

}  // namespace arbrix

#endif  // ARBRIX_LISTS_ASCENDANCE_DOCUMENTS_H_
