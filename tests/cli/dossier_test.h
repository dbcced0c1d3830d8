#ifndef ARBRIX_TESTS_CLI_DOSSIER_TEST_H_
#define ARBRIX_TESTS_CLI_DOSSIER_TEST_H_

#include <cstdlib>
#include <string>

#include "dossier_temporaire.h"

namespace arbrix::test {

// Points ARBRIX_CONFIG at a file for the life of the object.
class ConfigTest {
 public:
  explicit ConfigTest(const std::string& chemin) { setenv("ARBRIX_CONFIG", chemin.c_str(), 1); }
  ~ConfigTest() { unsetenv("ARBRIX_CONFIG"); }
};

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_CLI_DOSSIER_TEST_H_
