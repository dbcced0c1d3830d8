#include "import/gedcom_date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annee_courante_fixee.h"
#include "impression_date.h"

namespace arbrix {
namespace {

class DateGedcom : public AnneeCouranteFixee {};

struct Cas {
  const char* valeur;
  InfosDate attendu;
};

// The worked examples, current year 2026.
const std::vector<Cas> exemples = {
    {"5 MAR 1850", {"X", "X", "18500305", "", "", ""}},
    {"05 MAR 1850", {"X", "X", "18500305", "", "", ""}},
    {"MAR 1850", {"X", "X", "18500300", "", "", ""}},
    {"Sep 1850", {"X", "X", "18500900", "", "", ""}},
    {"1850", {"X", "X", "18500000", "", "", ""}},
    {"5 f\u00E9v 1850", {"X", "X", "18500205", "", "", ""}},
    {"ABT 1850", {"X", "R", "18500000", "", "", ""}},
    {"BEF 5 MAR 1850", {"X", "V", "18500305", "", "", ""}},
    {"AFT MAR 1850", {"X", "P", "18500300", "", "", ""}},
    {"CAL 1850", {"C", "X", "18500000", "", "", ""}},
    {"EST ABT 1850", {"E", "R", "18500000", "", "", ""}},
    {"BET 1850 AND 1860", {"X", "E", "18500000", "", "18600000", ""}},
    {"BET 5 MAR 1850 AND JUN 1851", {"X", "E", "18500305", "", "18510600", ""}},
    {"FROM 1850 TO 1860", {"X", "E", "18500000", "", "18600000", ""}},
    {"FROM 1850", {"X", "D", "18500000", "", "", ""}},
    {"TO 1860", {"X", "J", "", "", "18600000", ""}},
    {"31 FEB 1850", {"X", "X", "18500000", "31 FEB 1850", "", ""}},
    {"BET 31 FEB 1850 AND 1851", {"X", "E", "18500000", "31 FEB 1850", "18510000", ""}},
    {"ABT 31 FEB 1850", {"X", "R", "18500000", "31 FEB 1850", "", ""}},
    // French month names are read in full, June and July too.
    {"5 JUIN 1850", {"X", "X", "18500605", "", "", ""}},
    {"abt 1850", {"X", "X", "18500000", "abt 1850", "", ""}},
    {"12/05/1850", {"X", "X", "18500000", "12/05/1850", "", ""}},
    // A dual year is its later year.
    {"5 MAR 1850/51", {"X", "X", "18510305", "", "", ""}},
    {"1850-1860", {"X", "X", "", "1850-1860", "", ""}},
    {"(vers 1850)", {"X", "X", "18500000", "(vers 1850)", "", ""}},
    // An interpreted date is its date; the phrase is for the reader.
    {"INT 1850 (acte)", {"X", "X", "18500000", "", "", ""}},
    {"vers l'an 85", {"X", "X", "00850000", "vers l'an 85", "", ""}},
    {"vers l'an 25", {"X", "X", "", "vers l'an 25", "", ""}},
    // "vers" is about, when the date it qualifies reads whole.
    {"vers 25", {"X", "R", "00250000", "", "", ""}},
    {"3000", {"X", "X", "", "3000", "", ""}},
    {"185", {"X", "X", "01850000", "", "", ""}},
    {"MAR 50", {"X", "X", "00500300", "", "", ""}},
    {"0 MAR 1850", {"X", "X", "18500300", "", "", ""}},
    {"ABT", {"X", "R", "", "", "", ""}},
    {"CAL", {"C", "X", "", "", "", ""}},
    {"", {"X", "X", "", "", "", ""}},
};

// Edge cases: empty words, blanks at the ends, bare keywords, leap years,
// the future-year rule and accented month keys.
const std::vector<Cas> cas_limites = {
    {"5 MAR  1850", {"X", "X", "18500000", "5 MAR  1850", "", ""}},
    {"5  MAR 1850", {"X", "X", "18500000", "5  MAR 1850", "", ""}},
    {"  5 MAR 1850 ", {"X", "X", "18500305", "", "", ""}},
    {"5 MAR 1850\r", {"X", "X", "18500305", "", "", ""}},
    {"FROM", {"X", "D", "", "", "", ""}},
    {"BEF", {"X", "V", "", "", "", ""}},
    {"AFT", {"X", "P", "", "", "", ""}},
    {"EST", {"E", "X", "", "", "", ""}},
    {"MAR 3000", {"X", "X", "30000300", "", "", ""}},
    {"2026", {"X", "X", "20260000", "", "", ""}},
    {"2027", {"X", "X", "", "2027", "", ""}},
    {"29 FEB 1900", {"X", "X", "19000000", "29 FEB 1900", "", ""}},
    {"29 FEB 2000", {"X", "X", "20000229", "", "", ""}},
    {"29 FEB 1852", {"X", "X", "18520229", "", "", ""}},
    {"31 APR 1850", {"X", "X", "18500000", "31 APR 1850", "", ""}},
    {"31 DEC 1850", {"X", "X", "18501231", "", "", ""}},
    {"1 AO\u00DBT 1850", {"X", "X", "18500801", "", "", ""}},
    {"1 ao\u00FBt 1850", {"X", "X", "18500801", "", "", ""}},
    {"24 d\u00E9cembre 1850", {"X", "X", "18501224", "", "", ""}},
    {"2 F\u00C9VRIER 1850", {"X", "X", "18500202", "", "", ""}},
    {"CAL BET 1850 AND 1860", {"C", "E", "18500000", "", "18600000", ""}},
    {"EST BEF 1850", {"E", "V", "18500000", "", "", ""}},
    {"BET 1850 AND 1860 ", {"X", "E", "18500000", "", "18600000", ""}},
    {"bet 1850 and 1860", {"X", "X", "", "bet 1850 and 1860", "", ""}},
    {"TO 5 MAR 1860", {"X", "J", "", "", "18600305", ""}},
    {"TO 31 FEB 1860", {"X", "J", "", "", "18600000", "31 FEB 1860"}},
    {"BET 1850 AND 31 FEB 1860", {"X", "E", "18500000", "", "18600000", "31 FEB 1860"}},
    // Without " AND " the whole rest is the first date.
    {"BET 1850", {"X", "E", "18500000", "", "", ""}},
    {"1850 1860 1870 1880", {"X", "X", "", "1850 1860 1870 1880", "", ""}},
};

void verifier(const std::vector<Cas>& table) {
  for (const Cas& c : table) {
    EXPECT_EQ(date(c.valeur), c.attendu) << "value: \"" << c.valeur << "\"";
  }
}

TEST_F(DateGedcom, WorkedExamples) { verifier(exemples); }

TEST_F(DateGedcom, EdgeCases) { verifier(cas_limites); }

TEST_F(DateGedcom, FromToAndBetAndGiveTheSameRecord) {
  EXPECT_EQ(date("FROM 5 MAR 1850 TO JUN 1851"), date("BET 5 MAR 1850 AND JUN 1851"));
}

TEST_F(DateGedcom, FutureYearFollowsTheFixedCurrentYear) {
  fixer_annee_courante(1900);
  EXPECT_EQ(eval_date("1901"), std::make_pair(std::string(), std::string("1901")));
  EXPECT_EQ(eval_date("1900"), std::make_pair(std::string("19000000"), std::string()));
  fixer_annee_courante(0);
  EXPECT_GE(annee_courante(), 2024);
}

TEST(Mois2num, KeysInAnyCaseAndAccents) {
  struct {
    const char* mot;
    const char* numero;
  } table[] = {
      {"JAN", "1"},        {"janvier", "1"},     {"FEB", "2"},      {"f\u00E9vrier", "2"},
      {"F\u00C9V", "2"},   {"fevr", "2"},        {"Mar", "3"},      {"APR", "4"},
      {"avril", "4"},      {"MAY", "5"},         {"mai", "5"},      {"JUN", "6"},
      {"JUL", "7"},        {"aug", "8"},         {"ao\u00FBt", "8"}, {"AOUT", "8"},
      {"SEPTEMBRE", "9"},  {"oct", "10"},        {"NOV", "11"},     {"d\u00E9c", "12"},
      {"DEC", "12"},       {"JUIN", ""},         {"JUILLET", ""},   {"JA", ""},
      {"", ""},            {"ABT", ""},          {"1", ""},         {"F\u00CBV", ""},
  };
  for (const auto& c : table) EXPECT_EQ(mois2num(c.mot), c.numero) << c.mot;
}

TEST(AvecAnnee, CandidateRuns) {
  struct {
    const char* texte;
    const char* annee;
  } table[] = {
      {"vers 1850", "1850"},         {"1850-1860", ""},        {"12/05/1850", "1850"},
      {"an 185", "185"},             {"185 et 186", ""},       {"1850 et 185", "1850"},
      {"vers l'an 85", "85"},        {"le 25", ""},            {"31 ou 32", "32"},
      {"85 ou 86", ""},              {"18500", ""},            {"5", ""},
      {"", ""},                      {"ab1850cd", "1850"},     {"12 05 99", "99"},
  };
  for (const auto& c : table) EXPECT_EQ(avec_annee(c.texte), c.annee) << c.texte;
}

TEST(FormatDt, PadsAndCuts) {
  EXPECT_EQ(format_dt(1850, 3, 5), "18500305");
  EXPECT_EQ(format_dt(185, 0, 0), "01850000");
  EXPECT_EQ(format_dt(123456, 123, 456), "34562356");
  EXPECT_EQ(format_dt("0085", "12", "05"), "00851205");
  EXPECT_EQ(format_dt("001850", "3", "005"), "18500305");
}

}  // namespace
}  // namespace arbrix
