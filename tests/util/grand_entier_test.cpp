// Whole numbers of any size: carries and borrows across the 32-bit words,
// doubling past 64 bits, decimal writing, order, and shares in tenths of a
// percent rounded halves up.
#include "util/grand_entier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace arbrix {
namespace {

constexpr std::uint64_t kMax64 = UINT64_MAX;

GrandEntier deux_puissance(std::size_t n) { return GrandEntier::puissance_de_deux(n); }

TEST(GrandEntier, DecimalWriting) {
  struct Cas {
    GrandEntier n;
    const char* attendu;
  };
  const std::vector<Cas> cas = {
      {GrandEntier(), "0"},
      {GrandEntier(0), "0"},
      {GrandEntier(7), "7"},
      // Nine digits at a time: the inner groups keep their zeros.
      {GrandEntier(1'000'000'000), "1000000000"},
      {GrandEntier(1'000'000'001), "1000000001"},
      {GrandEntier(1'000'000'000'000'000'000ULL), "1000000000000000000"},
      {GrandEntier(kMax64), "18446744073709551615"},
      {deux_puissance(0), "1"},
      {deux_puissance(31), "2147483648"},
      {deux_puissance(32), "4294967296"},
      {deux_puissance(64), "18446744073709551616"},
      {deux_puissance(100), "1267650600228229401496703205376"},
      {deux_puissance(128), "340282366920938463463374607431768211456"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.n.decimal(), c.attendu);
  EXPECT_TRUE(GrandEntier().zero());
  EXPECT_TRUE(GrandEntier(0).zero());
  EXPECT_FALSE(deux_puissance(64).zero());
}

TEST(GrandEntier, SumsCarryAcrossWords) {
  struct Cas {
    GrandEntier a, b;
    const char* attendu;
  };
  const std::vector<Cas> cas = {
      {GrandEntier(0xFFFFFFFFu), GrandEntier(1), "4294967296"},
      {GrandEntier(kMax64), GrandEntier(1), "18446744073709551616"},
      // The carry runs through every word, whichever operand is the longer.
      {GrandEntier(1), GrandEntier(kMax64), "18446744073709551616"},
      {deux_puissance(96) - GrandEntier(1), GrandEntier(1), "79228162514264337593543950336"},
      {GrandEntier(kMax64), GrandEntier(kMax64), "36893488147419103230"},
      {deux_puissance(100), deux_puissance(100), "2535301200456458802993406410752"},
      {deux_puissance(100), GrandEntier(), "1267650600228229401496703205376"},
      {GrandEntier(), GrandEntier(), "0"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ((c.a + c.b).decimal(), c.attendu) << c.a.decimal() << " + " << c.b.decimal();
    GrandEntier somme = c.a;
    somme += c.b;
    EXPECT_EQ(somme, c.a + c.b);
  }
}

TEST(GrandEntier, DifferencesBorrowAcrossWords) {
  struct Cas {
    GrandEntier a, b;
    const char* attendu;
  };
  const std::vector<Cas> cas = {
      {deux_puissance(64), GrandEntier(1), "18446744073709551615"},
      {deux_puissance(32), GrandEntier(1), "4294967295"},
      {deux_puissance(128), GrandEntier(1), "340282366920938463463374607431768211455"},
      {deux_puissance(96), deux_puissance(32), "79228162514264337589248983040"},
      {deux_puissance(100), deux_puissance(99), "633825300114114700748351602688"},
      {GrandEntier(kMax64), GrandEntier(kMax64), "0"},
      {deux_puissance(70), GrandEntier(), "1180591620717411303424"},
  };
  for (const Cas& c : cas) {
    const GrandEntier difference = c.a - c.b;
    EXPECT_EQ(difference.decimal(), c.attendu) << c.a.decimal() << " - " << c.b.decimal();
    // The words emptied by the borrow are dropped: the result equals the
    // same number built otherwise.
    EXPECT_EQ(difference + c.b, c.a);
  }
  EXPECT_EQ(deux_puissance(64) - GrandEntier(1), GrandEntier(kMax64));
  EXPECT_EQ(deux_puissance(100) - deux_puissance(100), GrandEntier());
  EXPECT_TRUE((deux_puissance(100) - deux_puissance(100)).zero());
}

TEST(GrandEntier, SosaNumbersPastSixtyFourBits) {
  // The father of the father... 64 times: 2^64; the mother every time: 2^71 - 1.
  GrandEntier peres(1), meres(1), alternes(1);
  for (int i = 0; i < 64; ++i) peres.doubler_plus(0);
  for (int i = 0; i < 70; ++i) meres.doubler_plus(1);
  EXPECT_EQ(peres.decimal(), "18446744073709551616");
  EXPECT_EQ(peres, deux_puissance(64));
  EXPECT_EQ(meres.decimal(), "2361183241434822606847");
  EXPECT_EQ(meres, deux_puissance(71) - GrandEntier(1));
  // Mother, father, mother... 100 steps: binary 1 then 1010...10.
  for (int i = 0; i < 100; ++i) alternes.doubler_plus(i % 2 == 0 ? 1 : 0);
  EXPECT_EQ(alternes.decimal(), "2112751000380382335827838675626");
  // From zero, a doubling gives the bit alone; only the lowest bit counts.
  GrandEntier zero;
  EXPECT_EQ(zero.doubler_plus(0), GrandEntier());
  EXPECT_EQ(GrandEntier().doubler_plus(1), GrandEntier(1));
  EXPECT_EQ(GrandEntier(5).doubler_plus(3), GrandEntier(11));
}

TEST(GrandEntier, SmallProducts) {
  GrandEntier n(1'000'000'000);
  n.multiplier(1'000'000'000).multiplier(1'000'000'000);
  EXPECT_EQ(n.decimal(), "1000000000000000000000000000");
  EXPECT_EQ(GrandEntier(kMax64).multiplier(2), GrandEntier(kMax64) + GrandEntier(kMax64));
  EXPECT_EQ(deux_puissance(100).multiplier(0), GrandEntier());
  EXPECT_TRUE(deux_puissance(100).multiplier(0).zero());
  EXPECT_EQ(GrandEntier().multiplier(7), GrandEntier());
}

TEST(GrandEntier, Order) {
  const std::vector<GrandEntier> croissants = {
      GrandEntier(),
      GrandEntier(1),
      GrandEntier(0xFFFFFFFFu),
      deux_puissance(32),
      deux_puissance(32) + GrandEntier(1),
      GrandEntier(kMax64),
      deux_puissance(64),
      // Same length, different low word.
      deux_puissance(64) + GrandEntier(1),
      deux_puissance(64) + deux_puissance(32),
      deux_puissance(100),
  };
  for (std::size_t i = 0; i < croissants.size(); ++i) {
    for (std::size_t j = 0; j < croissants.size(); ++j) {
      EXPECT_EQ(croissants[i] < croissants[j], i < j) << i << " " << j;
      EXPECT_EQ(croissants[i] == croissants[j], i == j) << i << " " << j;
    }
  }
}

TEST(GrandEntier, NearestDouble) {
  EXPECT_EQ(GrandEntier().approche(), 0.0);
  EXPECT_EQ(GrandEntier(12345).approche(), 12345.0);
  EXPECT_EQ(deux_puissance(100).approche(), 1267650600228229401496703205376.0);
  EXPECT_DOUBLE_EQ((deux_puissance(70) + GrandEntier(3)).approche(), 1180591620717411303424.0);
}

TEST(PourMille, RoundedHalvesUp) {
  struct Cas {
    GrandEntier a, b;
    unsigned attendu;
  };
  const std::vector<Cas> cas = {
      {1, 2, 500},
      {2, 3, 667},
      {1, 3, 333},
      {1, 8, 125},
      {1, 16, 63},    // 62.5
      {3, 16, 188},   // 187.5
      {1, 2000, 1},   // 0.5
      {1, 2001, 0},   // just under a half
      {3, 2000, 2},   // 1.5
      {1999, 2000, 1000},  // 999.5
      {0, 5, 0},
      {5, 5, 1000},
      {0, 0, 0},
      // Beyond 64 bits on both sides.
      {deux_puissance(101), deux_puissance(100).multiplier(3), 667},
      {deux_puissance(99), deux_puissance(100), 500},
      {deux_puissance(100) - GrandEntier(1), deux_puissance(100), 1000},
      {GrandEntier(1), deux_puissance(100), 0},
      {deux_puissance(90), deux_puissance(90).multiplier(2000), 1},
      {deux_puissance(90), deux_puissance(90).multiplier(2000) + GrandEntier(1), 0},
      {deux_puissance(70), deux_puissance(70), 1000},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(pour_mille(c.a, c.b), c.attendu) << c.a.decimal() << " / " << c.b.decimal();
  }
}

}  // namespace
}  // namespace arbrix
