#ifndef ARBRIX_LISTS_ASCENDANCE_SOSA_H_
#define ARBRIX_LISTS_ASCENDANCE_SOSA_H_

#include <cstddef>
#include <optional>
#include <stop_token>
#include <vector>

#include "lists/progression.h"
#include "storage/lecture_arbre.h"
#include "util/grand_entier.h"
#include "util/statut.h"

namespace arbrix {

// How many of an ancestor's numbers after his lowest one are kept for the
// list ("aussi n° 14, 23 et 5 autres").
inline constexpr std::size_t kNumerosSuivants = 3;

// One row of the statistics of a Sosa numbering: generation g (1: the
// reference person), or the generations 1 to g together for the total.
struct StatistiquesSosa {
  std::size_t generation = 0;
  GrandEntier theoriques;  // 2^(g-1); 2^g - 1 for the total
  // The numbers of the generation that name a known person, each counted
  // once: a person reached by three lines counts three.
  GrandEntier trouves;
  std::size_t distincts = 0;  // the different persons among them
  GrandEntier trouves_cumules;  // over generations 1 to g
  std::size_t distincts_cumules = 0;  // over generations 1 to g, each person once
  // The earliest and latest birth year of the generation's persons (of
  // those whose year is known).
  std::optional<int> naissance_min, naissance_max;
  // The links to the generation's numbers from their child's number where
  // both birth years are known: the sum of (child's year - parent's year)
  // and the number of such links, each counted with its multiplicity.
  double somme_intervalles = 0, liens_dates = 0;

  // In tenths of a percent, rounded: trouves / theoriques, and
  // (trouves - distincts) / trouves (0 when nothing is found); then the same
  // over generations 1 to g.
  unsigned completude() const;
  unsigned implexe() const;
  unsigned completude_cumulee() const;
  unsigned implexe_cumulee() const;
  // The mean of child's minus parent's birth year over the dated links.
  std::optional<double> intervalle_moyen() const;
};

// An ancestor, listed once at his lowest number.
struct AncetreSosa {
  Id id = 0;
  InfoPers personne;
  std::size_t generation = 0;  // that of his lowest number
  GrandEntier numero;          // his lowest number
  // His next lowest numbers, in order: kNumerosSuivants at most.
  std::vector<GrandEntier> suivants;
  GrandEntier numeros;  // how many numbers he has (within the limit): 1 or more
};

struct AscendanceSosa {
  // Generation 1 to the last in which a number names a known person (or the
  // limit).
  std::vector<StatistiquesSosa> generations;
  // Generations 1 to the last together.
  StatistiquesSosa total;
  // Every ancestor, the reference person first, by lowest number; empty
  // unless asked for.
  std::vector<AncetreSosa> ancetres;
  // Persons met in their own ancestry (bad data), in the order met: the
  // link that closes each loop was left out, which ends that branch.
  std::vector<Id> boucles;
};

// What to number.
struct DemandeSosa {
  Id id_pers = 0;                          // the reference person, a stored one
  std::optional<std::size_t> generations;  // the last generation counted; none: all
  bool ancetres = true;                    // list the ancestors too, not only count
  // The persons read one at a time before the whole dataset is read in one
  // pass instead (0: at once); none: a share of the dataset's size. The
  // result is the same either way.
  std::optional<std::size_t> lectures_une_a_une;
};

// The Sosa numbering of the ancestry of `demande.id_pers` in dataset `id_db`
// (himself 1; the father of n 2n, the mother 2n + 1), with its statistics by
// generation. A parent who is not a stored person counts as unknown. Reads
// the parents and the record of each ancestor once, whatever the number of
// lines that reach him: everything is counted by multiplicities (how many
// lines reach each person in each generation), never line by line. The
// loops of bad data are cut at the link that closes them, met depth first
// from the reference person, fathers first. Code::Base (the tree's message)
// on a failed read, Code::Interrompu on a stop; `progression` counts the
// persons read (0 of total).
Resultat<AscendanceSosa> numeroter_sosa(LectureArbre& arbre, Id id_db, const DemandeSosa& demande,
                                        std::stop_token arret = {}, const ProgressionListe& progression = {});

}  // namespace arbrix

#endif  // ARBRIX_LISTS_ASCENDANCE_SOSA_H_
