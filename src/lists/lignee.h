#ifndef ARBRIX_LISTS_LIGNEE_H_
#define ARBRIX_LISTS_LIGNEE_H_

#include <vector>

#include "storage/types.h"

namespace arbrix {

// A line of ascent: the reference person first, then a parent of each
// person before. The position of a person, counted from 1, is its
// generation number.
using Lignee = std::vector<Id>;

}  // namespace arbrix

#endif  // ARBRIX_LISTS_LIGNEE_H_
