#ifndef ARBRIX_LISTS_LECTURE_DU_JEU_H_
#define ARBRIX_LISTS_LECTURE_DU_JEU_H_

namespace arbrix {

// How a checking list reads the dataset; both ways give the same list.
enum class LectureDuJeu {
  // A few reads over whole tables (names joined to the rows, or each table
  // in one pass into memory): the list of a large tree in well under a
  // second.
  ensembliste,
  // The rows first, then what each listed person needs by a read of its own
  // (parent union, parents, names, summary): several round trips per person.
  // Kept to check the fast reading against.
  pas_a_pas,
};

}  // namespace arbrix

#endif  // ARBRIX_LISTS_LECTURE_DU_JEU_H_
