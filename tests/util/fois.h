#ifndef ARBRIX_TESTS_UTIL_FOIS_H_
#define ARBRIX_TESTS_UTIL_FOIS_H_

#include <string>
#include <string_view>

#include "util/utf8.h"

namespace arbrix {

// n characters taken in turn from `cycle`, in UTF-8: fois(3, U"ab") is "aba".
inline std::string fois(int n, std::u32string_view cycle) {
  std::string s;
  for (int i = 0; i < n; ++i) ecrire_utf8(cycle[static_cast<size_t>(i) % cycle.size()], s);
  return s;
}

}  // namespace arbrix

#endif  // ARBRIX_TESTS_UTIL_FOIS_H_
