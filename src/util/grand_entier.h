#ifndef ARBRIX_UTIL_GRAND_ENTIER_H_
#define ARBRIX_UTIL_GRAND_ENTIER_H_

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace arbrix {

// A whole number of any size, zero or more: the Sosa numbers and the counts
// of lines of an ancestry, which pass 64 bits beyond 64 generations. Only
// what those need: sums, differences, doubling, small products, order,
// decimal writing.
class GrandEntier {
 public:
  GrandEntier() = default;
  GrandEntier(std::uint64_t valeur);  // NOLINT: a small number is a GrandEntier

  // 2^n.
  static GrandEntier puissance_de_deux(std::size_t n);

  GrandEntier& operator+=(const GrandEntier& autre);
  // Requires autre <= *this.
  GrandEntier& operator-=(const GrandEntier& autre);
  GrandEntier& multiplier(std::uint32_t facteur);
  // 2 * this + bit (bit 0 or 1): the Sosa number of a father (0) or a mother (1).
  GrandEntier& doubler_plus(unsigned bit);

  bool zero() const { return mots_.empty(); }
  std::strong_ordering operator<=>(const GrandEntier& autre) const;
  bool operator==(const GrandEntier& autre) const = default;

  // In decimal digits, without separators: "0", "131071".
  std::string decimal() const;
  // The nearest double (infinity beyond its range).
  double approche() const;

 private:
  void normaliser();

  std::vector<std::uint32_t> mots_;  // least significant first, no zero word at the end
};

GrandEntier operator+(GrandEntier a, const GrandEntier& b);
GrandEntier operator-(GrandEntier a, const GrandEntier& b);

// 1000 * a / b rounded to the nearest whole number, halves up: a share in
// tenths of a percent; 0 when b is 0. Requires a <= b.
unsigned pour_mille(const GrandEntier& a, const GrandEntier& b);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_GRAND_ENTIER_H_
