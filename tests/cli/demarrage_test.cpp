// The start-up steps shared by the desktop program and arbrix-cli.
#include "app/demarrage.h"

#include <gtest/gtest.h>

#include <sstream>

#include "dossier_test.h"

namespace arbrix::test {
namespace {

class Demarrer : public testing::Test {
 protected:
  std::string ini() const { return dossier_ / "arbrix.ini"; }
  void configuration(const std::string& type, const std::string& dbfile,
                     const std::string& version_section = "") {
    ecrire(ini(), "[Database]\r\ntype = " + type + "\r\n\r\n[Sqlite]\r\ndbfile = " + dbfile +
                      "\r\n\r\n" + version_section);
  }
  DossierTest dossier_;
  ConfigTest config_{dossier_ / "arbrix.ini"};
  std::ostringstream console_;
};

TEST_F(Demarrer, FichierAbsentCommeSansSectionDatabase) {
  EXPECT_FALSE(configuration_presente());
  const Resultat<Demarrage> d = demarrer(console_);
  EXPECT_EQ(d.code(), Code::Saisie);
  EXPECT_FALSE(d->type_inconnu);
  EXPECT_EQ(d.statut().titre(), "Fichier .ini !!!!");
  EXPECT_EQ(d.message(), "Le fichier arbrix.ini est absent !\nVeuillez effectuer la procédure de configuration.");
}

TEST_F(Demarrer, TypeRefuseAvecSesDeuxLignes) {
  configuration("sqlite", "x.db");
  EXPECT_TRUE(configuration_presente());
  const Resultat<Demarrage> d = demarrer(console_);
  EXPECT_FALSE(d.ok());
  EXPECT_TRUE(d->type_inconnu);
  EXPECT_NE(console_.str().find("Le type de base de données 'sqlite' n'est pas pris en charge !"),
            std::string::npos);
  EXPECT_EQ(lire(ini()).find("Version"), std::string::npos);
}

TEST_F(Demarrer, PremierDemarrageJusquA0914) {
  configuration("Sqlite", dossier_ / "genealogie.db");
  Resultat<Demarrage> depart = demarrer(console_);
  ASSERT_TRUE(depart.ok());
  Demarrage& d = *depart;
  EXPECT_EQ(d.version, "0.913");
  EXPECT_NE(lire(ini()).find("[Version]\r\nversion = 0.913\r\n"), std::string::npos);
  EXPECT_EQ(d.prm.dbfile, dossier_ / "genealogie.db");

  auto sql = creer_sql(d.dialecte);
  ASSERT_TRUE(sql->db_init(d.prm).ok());
  EXPECT_TRUE(mettre_a_jour_0914(d, *sql, console_));
  EXPECT_EQ(d.version, "0.914");
  EXPECT_NE(lire(ini()).find("version = 0.914"), std::string::npos);
  EXPECT_FALSE(mettre_a_jour_0914(d, *sql, console_));  // already done
}

TEST_F(Demarrer, SansConnexionLaVersionReste) {
  configuration("Sqlite", dossier_ / "absent/genealogie.db", "[Version]\r\nversion = 0.913\r\n\r\n");
  Resultat<Demarrage> depart = demarrer(console_);
  ASSERT_TRUE(depart.ok());
  Demarrage& d = *depart;
  auto sql = creer_sql(d.dialecte);
  EXPECT_FALSE(sql->db_init(d.prm).ok());
  EXPECT_FALSE(mettre_a_jour_0914(d, *sql, console_));
  EXPECT_EQ(d.version, "0.913");
  EXPECT_NE(lire(ini()).find("version = 0.913"), std::string::npos);
}

}  // namespace
}  // namespace arbrix::test
