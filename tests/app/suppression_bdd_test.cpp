#include "app/suppression_bdd.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace arbrix {
namespace {

class Suppression : public testing::Test {
 protected:
  void SetUp() override {
    chemin_ = std::filesystem::temp_directory_path() /
              ("arbrix_suppr_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(chemin_);
    sql_ = creer_sql(Dialecte::Sqlite);
    ParamsConnexion prm;
    prm.dbfile = chemin_.string();
    ASSERT_TRUE(sql_->db_init(prm).ok());
  }
  void TearDown() override {
    sql_->db_close();
    std::filesystem::remove(chemin_);
  }
  void jeux(std::initializer_list<Id> ids, Id actif) {
    for (Id id : ids) ASSERT_TRUE(sql_->sauver_new_db(id, "Jeu " + std::to_string(id), "2026-01-01 10:00:00").ok());
    EXPECT_TRUE(sql_->trace_bdd_act(actif).ok());
  }
  std::vector<Id> restants() {
    std::vector<Id> ids;
    for (const auto& l : *lister_jeux(*sql_)) ids.push_back(l.jeu.id_db);
    return ids;
  }

  std::filesystem::path chemin_;
  std::unique_ptr<Sql> sql_;
};

TEST_F(Suppression, DeletingTheActiveDatasetActivatesTheFirstRemainingOne) {
  jeux({1, 2, 3}, 2);
  ASSERT_TRUE(supprimer_jeu(*sql_, 2).ok());
  EXPECT_EQ(restants(), (std::vector<Id>{1, 3}));
  const InfosBdd infos = *sql_->infos_bdd();
  EXPECT_EQ(infos.id_encours, 1);
  EXPECT_EQ(infos.descr, "Jeu 1");
}

TEST_F(Suppression, DeletingAnotherDatasetKeepsTheActiveOne) {
  jeux({1, 2, 3}, 2);
  ASSERT_TRUE(supprimer_jeu(*sql_, 3).ok());
  EXPECT_EQ(sql_->infos_bdd()->id_encours, 2);
  const auto lignes = *lister_jeux(*sql_);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_FALSE(lignes[0].actif);
  EXPECT_TRUE(lignes[1].actif);
}

TEST_F(Suppression, DeletingTheLastDatasetLeavesNoneActive) {
  jeux({4}, 4);
  ASSERT_TRUE(supprimer_jeu(*sql_, 4).ok());
  EXPECT_TRUE(restants().empty());
  EXPECT_EQ(sql_->infos_bdd()->id_encours, 0);
  EXPECT_EQ(sql_->infos_bdd()->nbr, 0);
}

}  // namespace
}  // namespace arbrix
