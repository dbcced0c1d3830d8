#ifndef ARBRIX_LISTS_PROGRESSION_H_
#define ARBRIX_LISTS_PROGRESSION_H_

#include <cstddef>
#include <functional>

namespace arbrix {

// How far a list's creation has come: `fait` of `total` (each creation says
// what it counts; 0 of 0 while nothing can be counted yet). Called on the
// creation's thread.
using ProgressionListe = std::function<void(std::size_t fait, std::size_t total)>;

}  // namespace arbrix

#endif  // ARBRIX_LISTS_PROGRESSION_H_
