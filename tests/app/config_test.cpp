#include "app/config.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/configuration_initiale.h"

namespace arbrix {
namespace {

namespace fs = std::filesystem;

std::string contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class Config : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "config_XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    dossier_ = modele;
    chemin_ = dossier_ + "/arbrix.ini";
  }
  void TearDown() override { fs::remove_all(dossier_); }
  std::string dossier_, chemin_;
};

ChoixInstallation choix_sqlite() {
  ChoixInstallation c;
  c.type_db = "Sqlite";
  c.sqlite_path = "C:\\Users\\utilisateur\\Arbrix\\Sqlite\\";
  c.pdf_path = "C:\\Users\\utilisateur\\Arbrix\\Pdf\\";
  return c;
}

// The wizard's file, then the first start with a store that opens: the
// example of the configuration file, byte for byte.
TEST_F(Config, WizardFileThenFirstStart) {
  ASSERT_TRUE(configuration_initiale(choix_sqlite()).ecrire(chemin_).ok());
  IniFile ini = IniFile::lire(chemin_);
  auto version = assurer_version(ini, chemin_);
  EXPECT_TRUE(version.ok());
  EXPECT_EQ(*version, "0.913");
  EXPECT_EQ(IniFile::lire(chemin_).valeur("Version", "version"), "0.913");
  ASSERT_TRUE(version_avant_0914(ini.valeur("Version", "version").value()));
  EXPECT_TRUE(noter_version_0914(ini, chemin_).ok());
  EXPECT_EQ(contenu(chemin_),
            "[Database]\r\ntype = Sqlite\r\n\r\n"
            "[Sqlite]\r\ndbfile = C:\\Users\\utilisateur\\Arbrix\\Sqlite\\genealogie.db\r\n\r\n"
            "[mySql]\r\nhost = \r\ndatabase = \r\nuser = \r\npassword = \r\n\r\n"
            "[pdf]\r\npath = C:\\Users\\utilisateur\\Arbrix\\Pdf\\\r\n\r\n"
            "[Version]\r\nversion = 0.914\r\n\r\n");
}

TEST_F(Config, PresentVersionLeavesTheFileUntouched) {
  const std::string texte = "[Database]\ntype = Sqlite\n[Version]\nVersion: 0.92\n";
  std::ofstream(chemin_, std::ios::binary) << texte;
  IniFile ini = IniFile::lire(chemin_);
  EXPECT_EQ(*assurer_version(ini, chemin_), "0.92");
  EXPECT_EQ(contenu(chemin_), texte);
}

TEST_F(Config, VersionAddedEvenWhenOnlyTheKeyIsMissing) {
  IniFile ini = IniFile::depuis_texte("[Database]\ntype = Sqlite\n[Version]\nautre = 1\n");
  EXPECT_EQ(*assurer_version(ini, chemin_), "0.913");
  EXPECT_EQ(IniFile::lire(chemin_).valeur("Version", "version"), "0.913");
}

TEST_F(Config, RewriteFailureIsReported) {
  IniFile ini = IniFile::depuis_texte("[Database]\ntype = Sqlite\n");
  auto version = assurer_version(ini, dossier_ + "/absent/arbrix.ini");
  EXPECT_FALSE(version.ok());
  EXPECT_NE(version.message(), "");
  EXPECT_EQ(*version, "0.913");
  EXPECT_FALSE(noter_version_0914(ini, dossier_ + "/absent/arbrix.ini").ok());
}

TEST(VerifierConfig, AcceptsExactlySqliteAndMySql) {
  struct {
    const char* type;
    Dialecte dialecte;
  } acceptes[] = {{"Sqlite", Dialecte::Sqlite}, {"mySql", Dialecte::MySql}};
  for (const auto& a : acceptes) {
    IniFile ini;
    ini.fixer("Database", "type", a.type);
    std::ostringstream console;
    VerifConfig v = verifier_config(ini, console);
    EXPECT_EQ(v.etat, VerifConfig::Etat::Ok) << a.type;
    EXPECT_EQ(v.dialecte, a.dialecte) << a.type;
    EXPECT_EQ(console.str(), "");
  }
}

TEST(VerifierConfig, RefusesEveryOtherTypeWithTheTwoConsoleLines) {
  for (const char* type : {"sqlite", "SQLITE", "mysql", "MYSQL", "Sql", "lite", "mySql Sqlite", ""}) {
    IniFile ini;
    ini.fixer("Database", "type", type);
    std::ostringstream console;
    EXPECT_EQ(verifier_config(ini, console).etat, VerifConfig::Etat::TypeInconnu) << type;
    EXPECT_EQ(console.str(),
              std::string("\nLe type de base de donn\u00E9es '") + type +
                  "' n'est pas pris en charge !\n"
                  "Liste des types de base de donn\u00E9es actuellement pris en charge : mySql Sqlite\n");
  }
}

TEST(VerifierConfig, MissingDatabaseSectionGivesTheMessageBox) {
  std::ostringstream console;
  VerifConfig v = verifier_config(IniFile::depuis_texte("[database]\ntype = Sqlite\n"), console);
  EXPECT_EQ(v.etat, VerifConfig::Etat::SansDatabase);
  EXPECT_EQ(v.titre, "Fichier .ini !!!!");
  EXPECT_EQ(v.texte,
            "Le fichier arbrix.ini est absent !\nVeuillez effectuer la proc\u00E9dure de configuration.");
  EXPECT_EQ(console.str(), "");
}

TEST(VersionAvant0914, NumericComparison) {
  struct {
    const char* version;
    bool avant;
  } table[] = {
      {"0.913", true}, {"0.914", false}, {"0.92", false}, {"1.0", false}, {"1", false},
      {"0.9", true},   {" 0.9140 ", false}, {"0.91", true}, {"", true},   {"abc", true},
      {"0,92", true},  {"0.92x", true},
  };
  for (const auto& c : table) EXPECT_EQ(version_avant_0914(c.version), c.avant) << c.version;
}

TEST(ParamsConnexion, TakesTheKeysOfTheChosenDialect) {
  IniFile ini = IniFile::depuis_texte(
      "[Sqlite]\nDBFILE = /home/ana/Arbrix/Sqlite/genealogie.db\n"
      "[mySql]\nhost = serveur:3307\ndatabase = genea\nuser = ana\npassword = p%ss\n"
      "[pdf]\nPath = /home/ana/Arbrix/Pdf/\n");
  ParamsConnexion s = params_connexion(ini, Dialecte::Sqlite);
  EXPECT_EQ(s.dialecte, Dialecte::Sqlite);
  EXPECT_EQ(s.dbfile, "/home/ana/Arbrix/Sqlite/genealogie.db");
  EXPECT_EQ(s.host, "");
  ParamsConnexion m = params_connexion(ini, Dialecte::MySql);
  EXPECT_EQ(m.dialecte, Dialecte::MySql);
  EXPECT_EQ(m.dbfile, "");
  EXPECT_EQ(m.host, "serveur:3307");
  EXPECT_EQ(m.database, "genea");
  EXPECT_EQ(m.user, "ana");
  EXPECT_EQ(m.password, "p%ss");
  EXPECT_EQ(dossier_pdf(ini), "/home/ana/Arbrix/Pdf/");
  EXPECT_EQ(dossier_pdf(IniFile()), "");
}

TEST(ConfigurationInitiale, MySqlWritesTheFileNameAlone) {
  ChoixInstallation c;
  c.type_db = "mySql";
  c.host = "localhost";
  c.database = "genea";
  c.user = "ana";
  c.pdf_path = "/home/ana/Arbrix/Pdf/";
  IniFile ini = configuration_initiale(c);
  EXPECT_EQ(ini.en_texte(),
            "[Database]\r\ntype = mySql\r\n\r\n[Sqlite]\r\ndbfile = genealogie.db\r\n\r\n"
            "[mySql]\r\nhost = localhost\r\ndatabase = genea\r\nuser = ana\r\npassword = \r\n\r\n"
            "[pdf]\r\npath = /home/ana/Arbrix/Pdf/\r\n\r\n");
}

// MySQL parameters gathered for a store that was not chosen in the end are
// not written: an SQLite configuration has its four mySql keys empty.
TEST(ConfigurationInitiale, SqliteKeepsNothingTypedForMysql) {
  ChoixInstallation c = choix_sqlite();
  c.host = "serveur";
  c.database = "genea";
  c.user = "ana";
  c.password = "secret";
  const IniFile ini = configuration_initiale(c);
  for (const char* cle : {"host", "database", "user", "password"}) {
    EXPECT_EQ(ini.valeur("mySql", cle), "") << cle;
  }
  EXPECT_EQ(ini.en_texte().find("secret"), std::string::npos);
  EXPECT_EQ(ini.valeur("Sqlite", "dbfile"), "C:\\Users\\utilisateur\\Arbrix\\Sqlite\\genealogie.db");
}

class Emplacement : public ::testing::Test {
 protected:
  void SetUp() override {
    garder("HOME", home_);
    garder("ARBRIX_CONFIG", config_);
  }
  void TearDown() override {
    remettre("HOME", home_);
    remettre("ARBRIX_CONFIG", config_);
  }
  static void garder(const char* nom, std::optional<std::string>& ancien) {
    if (const char* v = std::getenv(nom)) ancien = v;
  }
  static void remettre(const char* nom, const std::optional<std::string>& ancien) {
    if (ancien) {
      ::setenv(nom, ancien->c_str(), 1);
    } else {
      ::unsetenv(nom);
    }
  }
  std::optional<std::string> home_, config_;
};

TEST_F(Emplacement, HomeFolderOrArbrixConfig) {
  ::unsetenv("ARBRIX_CONFIG");
  ::setenv("HOME", "/home/ana", 1);
  EXPECT_EQ(dossier_config(), "/home/ana/Arbrix/config/");
  EXPECT_EQ(chemin_config(), "/home/ana/Arbrix/config/arbrix.ini");
  ::setenv("ARBRIX_CONFIG", "/tmp/essai/autre.ini", 1);
  EXPECT_EQ(dossier_config(), "/tmp/essai/");
  EXPECT_EQ(chemin_config(), "/tmp/essai/autre.ini");
}

}  // namespace
}  // namespace arbrix
