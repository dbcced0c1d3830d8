// The import screen's rules, shared by the window and arbrix-cli.
#include "app/preparation_import.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <regex>

#include "dossier_test.h"
#include "storage/connexion_mysql.h"

namespace arbrix::test {
namespace {

TEST(PreparationImport, ExtensionGedSansCasse) {
  for (const char* bon : {"a.ged", "/x/Arbre.GED", "C:\\x\\y.Ged", "a.b.ged"}) {
    EXPECT_TRUE(extension_ged(bon)) << bon;
  }
  for (const char* mauvais : {"a.txt", "a.ged.txt", "ged", "/x.ged/fichier", "a.ged ", ""}) {
    EXPECT_FALSE(extension_ged(mauvais)) << mauvais;
  }
}

TEST(PreparationImport, VerificationsDansLOrdreDeLEcran) {
  EXPECT_EQ(verifier_demande_import("", ""), "Commencez par choisir un fichier GEDCOM à importer !");
  EXPECT_EQ(verifier_demande_import("a.ged", ""), "Commencez par introduire une Description !");
  EXPECT_EQ(verifier_demande_import("a.ged", "Veuillez décrire ce fichier"),
            "Commencez par introduire une Description !");
  EXPECT_EQ(verifier_demande_import("a.ged", "Famille Martin"), "");
}

TEST(PreparationImport, DossierDuFichierSelonLeSeparateur) {
  EXPECT_EQ(dossier_du_fichier("/home/ana/genea/arbre.ged"), "/home/ana/genea");
  EXPECT_EQ(dossier_du_fichier("C:\\Users\\ana\\arbre.ged"), "C:\\Users\\ana");
  EXPECT_EQ(dossier_du_fichier("C:\\Users/ana\\x/arbre.ged"), "C:\\Users/ana");
  EXPECT_EQ(dossier_du_fichier("arbre.ged"), "");
}

TEST(PreparationImport, HorodatageDeDixNeufCaracteres) {
  EXPECT_TRUE(std::regex_match(horodatage_local(),
                               std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")));
}

class JeuImport : public testing::Test {
 protected:
  void SetUp() override {
    prm_.dialecte = Dialecte::Sqlite;
    prm_.dbfile = dossier_ / "arbrix.db";
    sql_ = creer_sql(Dialecte::Sqlite);
    ASSERT_EQ(sql_->db_init(prm_), "ok");
  }
  DossierTest dossier_;
  ParamsConnexion prm_;
  std::unique_ptr<Sql> sql_;
};

TEST_F(JeuImport, LePremierJeuEstToujoursActifLesSuivantsSurDemande) {
  EXPECT_EQ(creer_jeu_import(*sql_, "premier", false), 1);
  EXPECT_EQ(sql_->infos_bdd().id_encours, 1);
  EXPECT_EQ(creer_jeu_import(*sql_, "second", false), 2);
  EXPECT_EQ(sql_->infos_bdd().id_encours, 1);
  EXPECT_EQ(creer_jeu_import(*sql_, "troisième", true), 3);
  const InfosBdd infos = sql_->infos_bdd();
  EXPECT_EQ(infos.id_encours, 3);
  EXPECT_EQ(infos.descr, "troisième");
  EXPECT_EQ(infos.date.size(), 19u);
}

TEST_F(JeuImport, DossierRetenu) {
  EXPECT_EQ(retenir_dossier(*sql_, "/data/genea/arbre.ged"), "/data/genea");
  EXPECT_EQ(sql_->trace_d_repertoire(), "/data/genea");
  retenir_dossier(*sql_, "/data/autre/x.ged");
  EXPECT_EQ(sql_->trace_d_repertoire(), "/data/autre");
}

// MySQL keeps 60 characters of description: the refused row must neither
// become the active dataset nor be given to an import.
TEST(MysqlJeuImport, LigneRefuseeNiActiveNiImportee) {
  const char* host = std::getenv("ARBRIX_TEST_MYSQL_HOST");
  if (host == nullptr) {
    GTEST_FAIL() << "ARBRIX_TEST_MYSQL_HOST n'est pas défini : lancer les tests par "
                    "scripts/test.sh, qui démarre le serveur MariaDB de test";
  }
  ParamsConnexion prm;
  prm.dialecte = Dialecte::MySql;
  prm.host = host;
  prm.user = std::getenv("ARBRIX_TEST_MYSQL_USER");
  prm.password = std::getenv("ARBRIX_TEST_MYSQL_PASSWORD");
  prm.database = "arbrix_cli_" + std::to_string(getpid());
  auto sql = creer_sql(Dialecte::MySql);
  ASSERT_EQ(sql->db_init(prm), "ok");
  testing::internal::CaptureStdout();
  const Id id = creer_jeu_import(*sql, std::string(100, 'x'), true);
  const std::string console = testing::internal::GetCapturedStdout();
  const InfosBdd infos = sql->infos_bdd();
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(infos.id.empty());
  EXPECT_EQ(infos.id_encours, 0);
  EXPECT_NE(console.find("Problème à l'insertion dans la table 'bdd'"), std::string::npos) << console;
  sql->db_close();
  std::string erreur;
  if (MYSQL* serveur = connecter_mysql(prm, false, &erreur)) {
    executer_mysql(serveur, "DROP DATABASE IF EXISTS `" + prm.database + "`", {});
    mysql_close(serveur);
  }
}

}  // namespace
}  // namespace arbrix::test
