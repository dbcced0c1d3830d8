// Schema creation and connection of the SQLite dialect.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "magasin_test.h"
#include "storage/creation_db_sqlite.h"
#include "storage/sql_sqlite.h"

namespace arbrix::test {
namespace {

using testing::ElementsAre;

class SqliteCreation : public testing::Test {
 protected:
  MagasinTest magasin_{Dialecte::Sqlite};
};

TEST_F(SqliteCreation, UnFichierAbsentRecoitLesHuitTablesEtLesQuatreTraces) {
  ASSERT_FALSE(std::filesystem::exists(magasin_.prm().dbfile));
  sqlite::creation_db(magasin_.prm().dbfile);
  auto tables = magasin_.lignes("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
  std::vector<std::string> noms;
  for (const Ligne& l : tables) noms.push_back(texte_de(l[0]));
  EXPECT_THAT(noms, ElementsAre("bdd", "individu", "lieu", "unio", "indi_union", "uni_enf",
                                "gedcom", "trace"));
  auto trace = magasin_.lignes("SELECT etiq, valeur, description FROM trace ORDER BY rowid");
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(texte_de(trace[0][0]), "rep_import");
  EXPECT_EQ(texte_de(trace[0][2]), "Dernier répertoire d'importation gedcom");
  EXPECT_EQ(texte_de(trace[1][1]), "pndt:#()");
  EXPECT_EQ(texte_de(trace[2][0]), "bdd_active");
  EXPECT_EQ(texte_de(trace[2][2]), "Id de la Base de Données active");
  EXPECT_EQ(texte_de(trace[3][0]), "ret_rech");
}

TEST_F(SqliteCreation, UneSecondeCreationEchoueSurTraceSansRienChanger) {
  sqlite::creation_db(magasin_.prm().dbfile);
  ASSERT_EQ(magasin_.executer("UPDATE trace SET valeur = 'gardée' WHERE etiq = 'rep_import'"), "");
  testing::internal::CaptureStdout();
  sqlite::creation_db(magasin_.prm().dbfile);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("UNIQUE constraint"));
  auto trace = magasin_.lignes("SELECT valeur FROM trace WHERE etiq = 'rep_import'");
  EXPECT_EQ(texte_de(trace.at(0)[0]), "gardée");
  EXPECT_EQ(magasin_.lignes("SELECT etiq FROM trace").size(), 4u);
}

TEST_F(SqliteCreation, DbInitCreeLeSchemaEtLesIndexEnWal) {
  SqlSqlite sql;
  ASSERT_EQ(sql.db_init(magasin_.prm()), "ok");
  EXPECT_TRUE(sql.connecte());
  auto index = magasin_.lignes("SELECT tbl_name FROM sqlite_master WHERE type = 'index'"
                               " AND sql IS NOT NULL ORDER BY tbl_name");
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(texte_de(index[0][0]), "indi_union");
  EXPECT_EQ(texte_de(index[1][0]), "lieu");
  EXPECT_EQ(texte_de(magasin_.lignes("PRAGMA journal_mode").at(0)[0]), "wal");
  // Both lookups use their index (the key of indi_union holds every column
  // and would win over an index on (id_db, id_ind) alone).
  for (const char* sql : {"SELECT id_lieu FROM lieu WHERE id_db = 1 AND lieu_norm = 'X'",
                          "SELECT id_un FROM indi_union WHERE id_db = 1 AND id_ind = 1"}) {
    auto plan = magasin_.lignes(std::string("EXPLAIN QUERY PLAN ") + sql);
    EXPECT_THAT(texte_de(plan.at(0)[3]), testing::AnyOf(testing::HasSubstr("lieu_id_db_norm"),
                                                        testing::HasSubstr("indi_union_id_db_ind_un")))
        << sql;
  }
  // A second opening of the same store finds everything in place.
  sql.db_close();
  EXPECT_FALSE(sql.connecte());
  testing::internal::CaptureStdout();
  EXPECT_EQ(sql.db_init(magasin_.prm()), "ok");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(SqliteCreation, CheminVideOuImpossible) {
  SqlSqlite sql;
  ParamsConnexion prm;
  EXPECT_EQ(sql.db_init(prm),
            "La référence au fichier de la base de données Sqlite n'a pas été transmise !");
  EXPECT_FALSE(sql.connecte());

  prm.dbfile = "/nonexistent-arbrix-folder/sub/arbrix.db";
  testing::internal::CaptureStdout();
  const std::string resultat = sql.db_init(prm);
  testing::internal::GetCapturedStdout();
  EXPECT_NE(resultat, "ok");
  EXPECT_FALSE(sql.connecte());
}

TEST_F(SqliteCreation, UnFichierQuiNEstPasUneBaseEstRefuse) {
  const std::string texte = "0 HEAD\n1 CHAR UTF-8\n" + std::string(4096, 'x') + "\n";
  {
    std::ofstream f(magasin_.prm().dbfile, std::ios::binary);
    f << texte;
  }
  SqlSqlite sql;
  testing::internal::CaptureStdout();
  const std::string resultat = sql.db_init(magasin_.prm());
  testing::internal::GetCapturedStdout();
  EXPECT_THAT(resultat, testing::StartsWith("La base de données Sqlite '" +
                                            magasin_.prm().dbfile + "' est inutilisable !\n"));
  EXPECT_FALSE(sql.connecte());
  std::ifstream f(magasin_.prm().dbfile, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), texte);
}

// Two connections side by side, one writing while the other reads.
TEST_F(SqliteCreation, DeuxConnexionsVoientLesEcrituresDeLAutre) {
  SqlSqlite a, b;
  ASSERT_EQ(a.db_init(magasin_.prm()), "ok");
  ASSERT_EQ(b.db_init(magasin_.prm()), "ok");
  a.sauver_new_db(1, "jeu", "2024-01-01 00:00:00", true);
  EXPECT_EQ(b.infos_bdd().id_encours, 1);
  b.bdd_renom(1, "renommé");
  EXPECT_EQ(a.infos_bdd().descr, "renommé");
}

}  // namespace
}  // namespace arbrix::test
