#ifndef ARBRIX_STORAGE_ETAT_JEU_H_
#define ARBRIX_STORAGE_ETAT_JEU_H_

#include <optional>
#include <string>
#include <string_view>

namespace arbrix {

// How the import of a dataset ended, recorded beside the dataset (table
// bdd_etat) so that a dataset never looks whole when it is not. A dataset
// without record (imported by an earlier version) has no known state.
struct EtatJeu {
  enum class Issue {
    EnCours,     // import started and not ended: still running, or the
                 // program ended during it
    Complet,     // every line read, every record kept
    Arrete,      // stopped early on the file (ligne, raison)
    Interrompu,  // stopped at the user's request (ligne)
    Incomplet,   // read to the end, but the store refused records (raison)
  };
  Issue issue = Issue::EnCours;
  long ligne = 0;
  // Arrete: why; Incomplet: what the store refused ("la base de données a
  // refusé ...").
  std::string raison;
  // Arrete, Interrompu: what the store refused before the stop, if anything.
  std::string refus;

  bool operator==(const EtatJeu&) const = default;
  bool complet() const { return issue == Issue::Complet; }
};

// The code stored for an issue ("en_cours", "complet", "arrete",
// "interrompu", "incomplet"), and back; nullopt for an unknown code.
const char* code_issue(EtatJeu::Issue issue);
std::optional<EtatJeu::Issue> issue_de_code(std::string_view code);

// The text of column raison of bdd_etat, which holds both texts, and back.
// Arrete and Interrompu keep the raison on the first line (its own line
// breaks become blanks), then, when there is one, the refus after a line
// break; the other issues keep their raison as it is. The issue says which
// layout a text has: no part of a text is told by its words.
std::string raison_stockee(const EtatJeu& etat);
EtatJeu etat_stocke(EtatJeu::Issue issue, long ligne, const std::string& raison);

// The French sentence that tells a user what the dataset holds: empty for a
// complete dataset and for an unknown state, otherwise "Jeu de données
// incomplet : ..." or "Importation inachevée ...".
std::string decrire_etat(const std::optional<EtatJeu>& etat);

// One word for a column of datasets: "incomplet", "inachevé", or empty for a
// complete dataset and an unknown state.
std::string mot_etat(const std::optional<EtatJeu>& etat);

// The same word as a mark after a dataset's description in a list
// (" [incomplet]"); empty when the description needs none.
std::string marque_etat(const std::optional<EtatJeu>& etat);

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_ETAT_JEU_H_
