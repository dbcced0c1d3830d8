// Schema creation and connection of the MySQL dialect, on the test server.
#include <gmock/gmock.h>

#include <sstream>

#include "magasin_test.h"
#include "storage/connexion_mysql.h"
#include "storage/creation_db_mysql.h"
#include "storage/sql_mysql.h"

namespace arbrix::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class MysqlCreation : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("ARBRIX_TEST_MYSQL_HOST"), nullptr)
        << "ARBRIX_TEST_MYSQL_HOST n'est pas défini : lancer les tests par scripts/test.sh";
  }
  MagasinTest magasin_{Dialecte::MySql};
  std::ostringstream console_;
};

TEST_F(MysqlCreation, CreeLaBaseLesTablesEtLesTraces) {
  ASSERT_TRUE(mysql::creation_db(magasin_.prm(), console_).ok());
  auto tables = magasin_.lignes(
      "SELECT TABLE_NAME, ENGINE, TABLE_COLLATION FROM information_schema.TABLES"
      " WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME");
  ASSERT_EQ(tables.size(), 8u);
  for (const Ligne& t : tables) {
    EXPECT_EQ(texte_de(t[1]), "MyISAM") << texte_de(t[0]);
    // The server has no utf8mb4_0900_ai_ci; MariaDB 10.10+ has uca1400.
    EXPECT_THAT(texte_de(t[2]), StartsWith("utf8mb4_")) << texte_de(t[0]);
    EXPECT_THAT(texte_de(t[2]), HasSubstr("_ai_ci"));
  }
  auto trace = magasin_.lignes("SELECT etiq, valeur, description FROM trace ORDER BY etiq");
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(texte_de(trace[0][2]), "Id de la base de données en cours d'utilisation");
  EXPECT_EQ(texte_de(trace[1][1]), "pndt:#()~");
  EXPECT_EQ(texte_de(trace[2][2]), "Dernier répertoire utilisé pour l'importation");
  // A MyISAM table without deletions gives its rows in the order of insertion.
  std::vector<std::string> ordre;
  for (const Ligne& l : magasin_.lignes("SELECT etiq FROM trace")) ordre.push_back(texte_de(l[0]));
  EXPECT_THAT(ordre, testing::ElementsAre("bdd_active", "mef_info", "rep_import", "ret_rech"));
}

TEST_F(MysqlCreation, UneBaseExistanteGardeSesDonnees) {
  ASSERT_TRUE(mysql::creation_db(magasin_.prm(), console_).ok());
  ASSERT_EQ(magasin_.executer("INSERT INTO bdd (id_db, description, dthr_creation)"
                              " VALUES (1, 'gardée', '2024-01-01 00:00:00')"),
            "");
  const std::string resultat = mysql::creation_db(magasin_.prm(), console_).message();
  EXPECT_THAT(resultat, StartsWith("Erreur à la création de la Base de Donnée '" +
                                   magasin_.prm().database + "' !\n"));
  EXPECT_THAT(resultat, HasSubstr("Duplicate entry"));
  EXPECT_EQ(magasin_.lignes("SELECT description FROM bdd").size(), 1u);
  EXPECT_EQ(magasin_.lignes("SELECT etiq FROM trace").size(), 4u);
}

TEST_F(MysqlCreation, NomDeBaseCiteCommeIdentifiant) {
  ParamsConnexion prm = magasin_.prm();
  const std::string base = prm.database;
  prm.database = base + "`x";
  SqlMysql sql(console_);
  ASSERT_TRUE(sql.db_init(prm).ok());
  EXPECT_TRUE(sql.sauver_new_db(1, "jeu", "2024-01-01 00:00:00").ok());
  EXPECT_EQ(*sql.nbr_ind(1), 0);
  sql.db_close();
  const Resultat<MYSQL*> connexion = connecter_mysql(prm, false);
  MYSQL* serveur = *connexion;
  ASSERT_NE(serveur, nullptr) << connexion.message();
  Reponse r = executer_mysql(
      serveur, "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?",
      {prm.database});
  EXPECT_EQ(r.lignes.size(), 1u);
  EXPECT_TRUE(executer_mysql(serveur, "DROP DATABASE `" + base + "``x`", {}).statut.ok());
  mysql_close(serveur);
}

// The place lookup gets its index; a person's unions are found by the unique
// key `id_db` of indi_union, which needs no other.
TEST_F(MysqlCreation, DbInitAjouteLIndexDesLieuxUneSeuleFois) {
  SqlMysql sql(console_);
  ASSERT_TRUE(sql.db_init(magasin_.prm()).ok());
  sql.db_close();
  ASSERT_TRUE(sql.db_init(magasin_.prm()).ok());
  auto index = magasin_.lignes(
      "SELECT DISTINCT TABLE_NAME, INDEX_NAME FROM information_schema.STATISTICS"
      " WHERE TABLE_SCHEMA = DATABASE() AND INDEX_NAME LIKE '%\\_id\\_db\\_%'"
      " ORDER BY TABLE_NAME");
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(texte_de(index[0][0]), "lieu");
}

TEST_F(MysqlCreation, ParametresAbsents) {
  EXPECT_EQ(mysql::creation_db(ParamsConnexion{}, console_).message(),
            "Les paramètres de la base de données mySql n'ont pas été transmis !");
}

// A refused connection: the creation message with the database name (or, for
// a server that cannot be reached, a message naming it) and the driver's text, nothing on the console, and never the password anywhere.
TEST_F(MysqlCreation, ConnexionRefuseeSansMotDePasse) {
  for (const bool serveur_joignable : {true, false}) {
    SCOPED_TRACE(serveur_joignable ? "mauvais mot de passe" : "serveur injoignable");
    ParamsConnexion prm = magasin_.prm();
    prm.password = "S3cret-Arbrix-ne-pas-afficher";
    if (!serveur_joignable) prm.host = "127.0.0.1:1";
    SqlMysql sql(console_);
    console_.str("");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const std::string resultat = sql.db_init(prm).message();
    const std::string sortie = console_.str() + testing::internal::GetCapturedStdout();
    const std::string erreurs = testing::internal::GetCapturedStderr();
    const std::string premiere_ligne =
        serveur_joignable ? "Erreur à la création de la Base de Donnée '" + prm.database + "' !\n"
                          : "Le serveur MySQL '127.0.0.1:1' ne peut pas être joint !\n";
    EXPECT_THAT(resultat, StartsWith(premiere_ligne));
    // The driver's own text follows.
    EXPECT_GT(resultat.size(), premiere_ligne.size() + 10);
    EXPECT_EQ(sortie, "");
    for (const std::string* texte : {&resultat, &sortie, &erreurs}) {
      EXPECT_THAT(*texte, Not(HasSubstr(prm.password)));
    }
    EXPECT_FALSE(sql.connecte());
  }
}

TEST(MysqlAdresse, HoteEtPort) {
  EXPECT_EQ(adresse_mysql("db.example.org").hote, "db.example.org");
  EXPECT_EQ(adresse_mysql("db.example.org").port, 0u);
  EXPECT_EQ(adresse_mysql("127.0.0.1:3307").hote, "127.0.0.1");
  EXPECT_EQ(adresse_mysql("127.0.0.1:3307").port, 3307u);
  EXPECT_EQ(adresse_mysql("[::1]:3307").hote, "::1");
  EXPECT_EQ(adresse_mysql("[::1]:3307").port, 3307u);
  EXPECT_EQ(adresse_mysql("::1").port, 0u);
  EXPECT_EQ(adresse_mysql("hote:abc").port, 0u);
}

}  // namespace
}  // namespace arbrix::test
