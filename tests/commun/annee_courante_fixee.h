#ifndef ARBRIX_TESTS_ANNEE_COURANTE_FIXEE_H_
#define ARBRIX_TESTS_ANNEE_COURANTE_FIXEE_H_

#include <gtest/gtest.h>

#include "import/gedcom_date.h"

namespace arbrix {

// Dates read as in 2026, the current year of the worked examples (a year
// after it is a future one); the clock again after the test.
class AnneeCouranteFixee : public ::testing::Test {
 protected:
  void SetUp() override { fixer_annee_courante(2026); }
  void TearDown() override { fixer_annee_courante(0); }
};

}  // namespace arbrix

#endif  // ARBRIX_TESTS_ANNEE_COURANTE_FIXEE_H_
