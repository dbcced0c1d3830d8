#ifndef ARBRIX_TESTS_COMMUN_OCTETS_HASARD_H_
#define ARBRIX_TESTS_COMMUN_OCTETS_HASARD_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace arbrix::test {

// `n` bytes of no text at all, the same for the same `graine` (a linear
// congruential generator: the tests stay repeatable).
inline std::string octets_hasard(std::size_t n, std::uint32_t graine) {
  std::string octets;
  octets.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    graine = graine * 1103515245u + 12345u;
    octets += static_cast<char>(graine >> 24);
  }
  return octets;
}

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_COMMUN_OCTETS_HASARD_H_
