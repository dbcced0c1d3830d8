#include "magasin_test.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "storage/connexion_mysql.h"
#include "storage/connexion_sqlite.h"

namespace arbrix::test {

namespace {

std::string env(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? v : "";
}

std::string dossier_temporaire() {
  std::string modele = (std::filesystem::temp_directory_path() / "arbrix-stockage.XXXXXX").string();
  if (!mkdtemp(modele.data())) ADD_FAILURE() << "mkdtemp a échoué";
  return modele;
}

Reponse executer_cote(const ParamsConnexion& prm, const std::string& sql,
                       const std::vector<Valeur>& params) {
  if (prm.dialecte == Dialecte::Sqlite) {
    const Resultat<sqlite3*> ouverture = ouvrir_sqlite(prm.dbfile);
    if (!ouverture.ok()) return {ouverture.statut(), {}, false};
    sqlite3* db = *ouverture;
    Reponse r = executer_sqlite(db, sql, params);
    sqlite3_close(db);
    return r;
  }
  const Resultat<MYSQL*> connexion = connecter_mysql(prm, true);
  if (!connexion.ok()) return {connexion.statut(), {}, false};
  MYSQL* db = *connexion;
  Reponse r = executer_mysql(db, sql, params);
  mysql_close(db);
  return r;
}

}  // namespace

ParamsConnexion params_mysql(const std::string& base) {
  ParamsConnexion prm;
  prm.dialecte = Dialecte::MySql;
  prm.host = env("ARBRIX_TEST_MYSQL_HOST");
  prm.user = env("ARBRIX_TEST_MYSQL_USER");
  prm.password = env("ARBRIX_TEST_MYSQL_PASSWORD");
  prm.database = base;
  return prm;
}

std::string base_unique() {
  static std::atomic<int> compteur{0};
  static const unsigned graine = std::random_device{}();
  return "arbrix_t" + std::to_string(getpid()) + "_" + std::to_string(graine % 100000) + "_" +
         std::to_string(++compteur);
}

MagasinTest::MagasinTest(Dialecte dialecte) {
  if (dialecte == Dialecte::Sqlite) {
    dossier_ = dossier_temporaire();
    prm_.dialecte = Dialecte::Sqlite;
    prm_.dbfile = dossier_ + "/arbrix.db";
  } else {
    prm_ = params_mysql(base_unique());
  }
}

MagasinTest::~MagasinTest() {
  if (!dossier_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dossier_, ec);
    return;
  }
  if (MYSQL* serveur = *connecter_mysql(prm_, false)) {
    executer_mysql(serveur, "DROP DATABASE IF EXISTS `" + prm_.database + "`", {});
    mysql_close(serveur);
  }
}

std::vector<Ligne> MagasinTest::lignes(const std::string& sql, const std::vector<Valeur>& params) {
  Reponse r = executer_cote(prm_, sql, params);
  EXPECT_TRUE(r.statut.ok()) << sql << " : " << r.statut.message();
  return r.lignes;
}

std::string MagasinTest::executer(const std::string& sql) {
  Reponse r = executer_cote(prm_, sql, {});
  return r.statut.ok() ? "" : r.statut.message();
}

void Stockage::SetUp() {
  if (mysql() && std::getenv("ARBRIX_TEST_MYSQL_HOST") == nullptr) {
    GTEST_FAIL() << "ARBRIX_TEST_MYSQL_HOST n'est pas défini : lancer les tests par "
                    "scripts/test.sh, qui démarre le serveur MariaDB de test";
  }
  magasin_ = std::make_unique<MagasinTest>(GetParam());
  sql_ = creer_sql(GetParam(), console_);
  ASSERT_TRUE(sql_->db_init(magasin_->prm()).ok());
}

void Stockage::TearDown() {
  if (sql_) sql_->db_close();
  sql_.reset();
  magasin_.reset();
}

std::string Stockage::lire_console() {
  std::string texte = console_.str();
  console_.str("");
  return texte;
}

Statut Stockage::personne(Id id_db, Id id_ind, IdOpt union_p, const std::string& patronyme,
                          const std::string& prenom) {
  return sql_->sauver_individu(id_db, id_ind, prenom, patronyme, "M", {}, std::nullopt, {},
                        std::nullopt, union_p, prenom, patronyme);
}

Statut Stockage::couple(Id id_db, Id id_union, IdOpt mari, IdOpt femme) {
  return sql_->sauver_union(id_db, id_union, mari, femme, {}, std::nullopt, {});
}

std::string nom_dialecte(const testing::TestParamInfo<Dialecte>& info) {
  return info.param == Dialecte::Sqlite ? "sqlite" : "mysql";
}

}  // namespace arbrix::test
