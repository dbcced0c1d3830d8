#ifndef ARBRIX_TESTS_STORAGE_MAGASIN_TEST_H_
#define ARBRIX_TESTS_STORAGE_MAGASIN_TEST_H_

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "storage/sql.h"
#include "storage/valeur.h"

namespace arbrix::test {

// Connection parameters of the throwaway MariaDB server for `base`, from
// ARBRIX_TEST_MYSQL_HOST / _USER / _PASSWORD; host empty when not set.
ParamsConnexion params_mysql(const std::string& base);
// A database name no other test uses.
std::string base_unique();

// A new store of one dialect for one test (an SQLite file in its own
// temporary folder, or its own database on the test server), removed at the
// end. A side connection reads raw rows, to check what the operations wrote.
class MagasinTest {
 public:
  explicit MagasinTest(Dialecte dialecte);
  ~MagasinTest();
  MagasinTest(const MagasinTest&) = delete;
  MagasinTest& operator=(const MagasinTest&) = delete;

  Dialecte dialecte() const { return prm_.dialecte; }
  const ParamsConnexion& prm() const { return prm_; }
  // Rows of a statement run on the side connection (fails the test on error).
  std::vector<Ligne> lignes(const std::string& sql, const std::vector<Valeur>& params = {});
  // The error text of a statement on the side connection, empty on success.
  std::string executer(const std::string& sql);

 private:
  ParamsConnexion prm_;
  std::string dossier_;
};

// The suite fixture: a store of the dialect given as parameter, opened with
// db_init. Instantiate a suite for both dialects with ARBRIX_DEUX_DIALECTES.
class Stockage : public testing::TestWithParam<Dialecte> {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool mysql() const { return GetParam() == Dialecte::MySql; }
  // What sql_ wrote on its console since the last call.
  std::string lire_console();
  // A person of dataset id_db with every date empty and no place.
  Statut personne(Id id_db, Id id_ind, IdOpt union_p = std::nullopt,
                const std::string& patronyme = "MARTIN", const std::string& prenom = "Jean");
  Statut couple(Id id_db, Id id_union, IdOpt mari, IdOpt femme);

  std::unique_ptr<MagasinTest> magasin_;
  std::ostringstream console_;
  std::unique_ptr<Sql> sql_;
};

std::string nom_dialecte(const testing::TestParamInfo<Dialecte>& info);

}  // namespace arbrix::test

#define ARBRIX_DEUX_DIALECTES(Suite)                                                       \
  INSTANTIATE_TEST_SUITE_P(Sqlite, Suite, testing::Values(arbrix::Dialecte::Sqlite),       \
                           arbrix::test::nom_dialecte);                                    \
  INSTANTIATE_TEST_SUITE_P(Mysql, Suite, testing::Values(arbrix::Dialecte::MySql),         \
                           arbrix::test::nom_dialecte)

#endif  // ARBRIX_TESTS_STORAGE_MAGASIN_TEST_H_
