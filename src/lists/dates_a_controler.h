#ifndef ARBRIX_LISTS_DATES_A_CONTROLER_H_
#define ARBRIX_LISTS_DATES_A_CONTROLER_H_

#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "lists/lecture_du_jeu.h"
#include "storage/lecture_arbre.h"

namespace arbrix {

// Labels of the check lines, each followed directly by the date text.
inline constexpr const char* kEtiquetteNaissance = "nai.: ";
inline constexpr const char* kEtiquetteDeces = "déc.: ";
inline constexpr const char* kEtiquetteMariage = "mar.: ";
inline constexpr const char* kEtiquetteSeparation = "sép.: ";

// To whom the lines of a union go.
enum class Rattachement {
  // To each spouse who already has an entry; when neither has one, to the
  // first spouse (the husband, or the wife of a union without husband).
  premier_conjoint,
  // To each spouse, whose entry is created when missing.
  deux_conjoints,
};

// One person of the list: its names (empty when the person is not stored)
// and its check lines, in the order they were added.
struct EntreeControle {
  Id id_ind = 0;
  std::string patronyme, prenom;
  std::vector<std::string> lignes;
  bool operator==(const EntreeControle&) const = default;
};

// The persons of the list in the order their entries were created.
class DatesAControler {
 public:
  // The entry of `id_ind`, nullptr when it has none.
  EntreeControle* trouver(Id id_ind);
  // A new entry for `id_ind`, after every other; `id_ind` must have none yet.
  EntreeControle& creer(Id id_ind, std::string patronyme, std::string prenom);
  const std::vector<EntreeControle>& entrees() const { return entrees_; }
  std::vector<EntreeControle>& entrees() { return entrees_; }
  bool operator==(const DatesAControler& autre) const { return entrees_ == autre.entrees_; }

 private:
  std::vector<EntreeControle> entrees_;
  std::unordered_map<Id, std::size_t> index_;
};

// What the user asked for.
struct ChoixControle {
  DatesACocher cocher;
  Rattachement rattachement = Rattachement::premier_conjoint;
  // The names of the headings come with the rows, or one info_pers per entry.
  LectureDuJeu lecture = LectureDuJeu::ensembliste;
  // At least one kind of date is asked for.
  bool une_date_cochee() const;
};

// The check lines of one person row ("nai.: ", then "déc.: ", for the kinds
// asked for and the texts that are not empty).
std::vector<std::string> lignes_personne(const PersonneACocher& personne);
// The check lines of one union row ("mar.: ", then "sép.: ").
std::vector<std::string> lignes_union(const UnionACocher& u);

// Collects the list of dataset id_db: the persons' lines first, each person
// a new entry, then the unions' lines attached as `choix.rattachement` says;
// both reads by number, so the list is the same at each run. The names are
// read as `choix.lecture` says; both ways give the same list. A failure of the
// store is its failure (with the entries read so far). A stop requested
// between two steps gives what was collected, and `arret` tells it.
Resultat<DatesAControler> collecter_dates(LectureArbre& arbre, Id id_db, const ChoixControle& choix,
                                          std::stop_token arret = {});

}  // namespace arbrix

#endif  // ARBRIX_LISTS_DATES_A_CONTROLER_H_
