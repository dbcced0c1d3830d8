// Small text helpers: trimming, ASCII case, decimal numbers.
#include <gtest/gtest.h>

#include "util/texte.h"

namespace arbrix {
namespace {

TEST(EntierDecimal, EntiersSeulement) {
  EXPECT_EQ(entier_decimal("12"), 12);
  EXPECT_EQ(entier_decimal(" 0 "), 0);
  EXPECT_EQ(entier_decimal("12a"), std::nullopt);
  EXPECT_EQ(entier_decimal("-3"), std::nullopt);
  EXPECT_EQ(entier_decimal(""), std::nullopt);
  EXPECT_EQ(entier_decimal("99999999999999999999"), std::nullopt);
}

TEST(CasseAscii, LettresAsciiSeulement) {
  EXPECT_EQ(minuscules_ascii("NP,MAJ#Dt:[2 É"), "np,maj#dt:[2 É");
  EXPECT_TRUE(egal_sans_casse_ascii("GeD", "ged"));
  EXPECT_FALSE(egal_sans_casse_ascii("ged ", "ged"));
}

}  // namespace
}  // namespace arbrix
