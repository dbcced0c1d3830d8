#ifndef ARBRIX_TESTS_IMPRESSION_DATE_H_
#define ARBRIX_TESTS_IMPRESSION_DATE_H_

#include <ostream>

#include "storage/types.h"

namespace arbrix {

// A date record as the failures show it: q t d "c" d2 "c2".
inline void PrintTo(const InfosDate& i, std::ostream* os) {
  *os << "{" << i.q << " " << i.t << " " << i.d << " \"" << i.c << "\" " << i.d2 << " \"" << i.c2
      << "\"}";
}

}  // namespace arbrix

#endif  // ARBRIX_TESTS_IMPRESSION_DATE_H_
