// Who an anonymised copy keeps private: the day a date counts by, and the
// presumption of life from a person's own record and his relatives' births.
#include "lists/presomption_vie.h"

#include <gtest/gtest.h>

#include <string>

#include "import/gedcom_date.h"

namespace arbrix {
namespace {

// Today is 16 December 2026; persons born from 16 December 1926 on are
// within the last 100 years.
const ReglePresomption kRegle{100, 20261216};

TEST(PresomptionVie, TheDayADateCountsBy) {
  const struct {
    const char* date;
    std::optional<int> jour;
  } cas[] = {
      {"27 OCT 1993", 19931027},
      {"1926", 19261231},  // a year counts by its last day
      {"FEB 1926", 19260228},
      {"FEB 1924", 19240229},
      {"ABT 1926", 19261231},
      {"vers 1926", 19261231},
      {"BEF 1950", 19501231},
      {"AFT 1800", 18001231},
      {"BET 1920 AND 1930", 19301231},
      {"FROM 1920 TO 1930", 19301231},
      {"@#DJULIAN@ 1700", 17001231},
      {"EST 1926", 19261231},
      {"", std::nullopt},
      {"quelque part", std::nullopt},  // a text kept to check names no day
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(jour_de_reference(date(c.date)), c.jour);
  }
  EXPECT_EQ(jour_limite(kRegle), 19261216);
  EXPECT_EQ(jour_limite({75, 20280229}), 19530229);
}

TEST(PresomptionVie, TheRuleAsATable) {
  const auto ne = [](const char* texte) { return jour_de_reference(date(texte)); };
  const auto jour = [&](const char* texte) { return *ne(texte); };
  const struct {
    const char* cas;
    VieDeclaree personne;
    NaissancesProches proches;
    bool vivant;
  } cas[] = {
      {"death without a date", {true, ne("2000")}, {}, false},
      {"burial only, no birth", {true, std::nullopt}, {}, false},
      {"born 99 years ago", {false, ne("16 DEC 1927")}, {}, true},
      {"born 101 years ago", {false, ne("16 DEC 1925")}, {}, false},
      {"born 100 years ago today", {false, ne("16 DEC 1926")}, {}, true},
      {"born 100 years ago yesterday", {false, ne("15 DEC 1926")}, {}, false},
      {"born in 1926, the year of the edge", {false, ne("1926")}, {}, true},
      {"born in 1925", {false, ne("1925")}, {}, false},
      {"born in November 1926", {false, ne("NOV 1926")}, {}, false},
      {"born in December 1926", {false, ne("DEC 1926")}, {}, true},
      {"no birth date, a child born 30 years ago", {false, std::nullopt}, {{}, {}, {jour("1996")}}, true},
      {"no birth date, a spouse born in 1950", {false, std::nullopt}, {{}, {jour("1950")}, {}}, true},
      {"no birth date, a parent born in 1700", {false, std::nullopt}, {{jour("1700")}, {}, {}}, false},
      {"no birth date, a parent born in 1990", {false, std::nullopt}, {{jour("1990")}, {}, {}}, true},
      {"no birth date, old spouse and children",
       {false, std::nullopt},
       {{}, {jour("1880")}, {jour("1905"), jour("1910")}},
       false},
      {"no birth date, one child of two recent", {false, std::nullopt}, {{}, {}, {jour("1900"), jour("1990")}}, true},
      {"no dates at all in the family", {false, std::nullopt}, {}, true},
      {"an old birth wins over recent children", {false, ne("1890")}, {{}, {}, {jour("1990")}}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_EQ(presume_vivant(c.personne, c.proches, kRegle), c.vivant);
  }
  // Another number of years moves the edge.
  EXPECT_TRUE(presume_vivant({false, ne("1960")}, {}, {75, 20261216}));
  EXPECT_FALSE(presume_vivant({false, ne("1950")}, {}, {75, 20261216}));
}

TEST(PresomptionVie, TodayFromTheClock) {
  std::tm jour{};
  jour.tm_year = 2026 - 1900;
  jour.tm_mon = 11;
  jour.tm_mday = 16;
  EXPECT_EQ(jour_de(jour), 20261216);
}

}  // namespace
}  // namespace arbrix
