// Schema creation and connection of the SQLite dialect.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "magasin_test.h"
#include "storage/creation_db_sqlite.h"
#include "storage/sql_sqlite.h"

namespace arbrix::test {
namespace {

using testing::ElementsAre;

class SqliteCreation : public testing::Test {
 protected:
  MagasinTest magasin_{Dialecte::Sqlite};
  std::ostringstream console_;
};

TEST_F(SqliteCreation, UnFichierAbsentRecoitLesHuitTablesEtLesQuatreTraces) {
  ASSERT_FALSE(std::filesystem::exists(magasin_.prm().dbfile));
  ASSERT_TRUE(sqlite::creation_db(magasin_.prm().dbfile, console_).ok());
  auto tables = magasin_.lignes("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
  std::vector<std::string> noms;
  for (const Ligne& l : tables) noms.push_back(texte_de(l[0]));
  EXPECT_THAT(noms, ElementsAre("bdd", "individu", "lieu", "unio", "indi_union", "uni_enf",
                                "gedcom", "trace"));
  auto trace = magasin_.lignes("SELECT etiq, valeur, description FROM trace ORDER BY rowid");
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(texte_de(trace[0][0]), "rep_import");
  EXPECT_EQ(texte_de(trace[0][2]), "Dernier répertoire d'importation gedcom");
  EXPECT_EQ(texte_de(trace[1][1]), "pndt:#()~");
  EXPECT_EQ(texte_de(trace[2][0]), "bdd_active");
  EXPECT_EQ(texte_de(trace[2][2]), "Id de la Base de Données active");
  EXPECT_EQ(texte_de(trace[3][0]), "ret_rech");
}

TEST_F(SqliteCreation, UneSecondeCreationEchoueSurTraceSansRienChanger) {
  ASSERT_TRUE(sqlite::creation_db(magasin_.prm().dbfile, console_).ok());
  ASSERT_EQ(magasin_.executer("UPDATE trace SET valeur = 'gardée' WHERE etiq = 'rep_import'"), "");
  const Statut seconde = sqlite::creation_db(magasin_.prm().dbfile, console_);
  EXPECT_FALSE(seconde.ok());
  EXPECT_THAT(seconde.message(), testing::HasSubstr("UNIQUE constraint"));
  EXPECT_THAT(console_.str(), testing::HasSubstr("UNIQUE constraint"));
  auto trace = magasin_.lignes("SELECT valeur FROM trace WHERE etiq = 'rep_import'");
  EXPECT_EQ(texte_de(trace.at(0)[0]), "gardée");
  EXPECT_EQ(magasin_.lignes("SELECT etiq FROM trace").size(), 4u);
}

TEST_F(SqliteCreation, DbInitCreeLeSchemaEtLesIndexEnWal) {
  SqlSqlite sql(console_);
  ASSERT_TRUE(sql.db_init(magasin_.prm()).ok());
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
  console_.str("");
  EXPECT_TRUE(sql.db_init(magasin_.prm()).ok());
  EXPECT_EQ(console_.str(), "");
}

TEST_F(SqliteCreation, CheminVideOuImpossible) {
  SqlSqlite sql(console_);
  ParamsConnexion prm;
  EXPECT_EQ(sql.db_init(prm).message(),
            "La référence au fichier de la base de données Sqlite n'a pas été transmise !");
  EXPECT_FALSE(sql.connecte());

  prm.dbfile = "/nonexistent-arbrix-folder/sub/arbrix.db";
  EXPECT_FALSE(sql.db_init(prm).ok());
  EXPECT_FALSE(sql.connecte());
}

TEST_F(SqliteCreation, UnFichierQuiNEstPasUneBaseEstRefuse) {
  const std::string texte = "0 HEAD\n1 CHAR UTF-8\n" + std::string(4096, 'x') + "\n";
  {
    std::ofstream f(magasin_.prm().dbfile, std::ios::binary);
    f << texte;
  }
  SqlSqlite sql(console_);
  const Statut resultat = sql.db_init(magasin_.prm());
  EXPECT_THAT(resultat.message(), testing::StartsWith("La base de données Sqlite '" +
                                            magasin_.prm().dbfile + "' est inutilisable !\n"));
  EXPECT_FALSE(sql.connecte());
  std::ifstream f(magasin_.prm().dbfile, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), texte);
}

// Two connections side by side, one writing while the other reads.
TEST_F(SqliteCreation, DeuxConnexionsVoientLesEcrituresDeLAutre) {
  SqlSqlite a(console_), b(console_);
  ASSERT_TRUE(a.db_init(magasin_.prm()).ok());
  ASSERT_TRUE(b.db_init(magasin_.prm()).ok());
  EXPECT_TRUE(a.sauver_new_db(1, "jeu", "2024-01-01 00:00:00", true).ok());
  EXPECT_EQ(b.infos_bdd()->id_encours, 1);
  EXPECT_TRUE(b.bdd_renom(1, "renommé").ok());
  EXPECT_EQ(a.infos_bdd()->descr, "renommé");
}

}  // namespace
}  // namespace arbrix::test
