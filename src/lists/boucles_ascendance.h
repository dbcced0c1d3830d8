#ifndef ARBRIX_LISTS_BOUCLES_ASCENDANCE_H_
#define ARBRIX_LISTS_BOUCLES_ASCENDANCE_H_

#include <cstddef>
#include <vector>

namespace arbrix {

// The parents of each person of a tree, persons being numbered 0 to n-1 in
// the caller's order: parents[i] lists the ranks of i's father and mother
// that are known (none, one or two; a rank may be i itself).
using ParentsParRang = std::vector<std::vector<std::size_t>>;

// The loops of an ancestry: sets of persons each of whom is an ancestor of
// every other, himself included. Each loop once, as one cycle through its
// lowest rank: that rank first, then each person followed by one of his
// parents, ending on a parent of the first ([3, 7, 5]: 7 is a parent of 3,
// 5 of 7, 3 of 5). A person his own parent is the loop [i]. Loops come by
// ascending first rank. Iterative: any depth of ancestry, in time linear in
// the number of persons and links.
std::vector<std::vector<std::size_t>> boucles_ascendance(const ParentsParRang& parents);

}  // namespace arbrix

#endif  // ARBRIX_LISTS_BOUCLES_ASCENDANCE_H_
