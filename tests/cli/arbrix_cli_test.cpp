// arbrix-cli run as a program: exit statuses, files written, output lines.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <regex>
#include <string>
#include <vector>

#include "dossier_test.h"
#include "octets_hasard.h"

namespace arbrix::test {
namespace {

struct Sortie {
  int statut = -1;
  std::string out, err;
};

class ArbrixCli : public testing::Test {
 protected:
  std::string ini() const { return dossier_ / "config/arbrix.ini"; }

  // Runs arbrix-cli with --config and the given arguments (already quoted).
  Sortie lancer(const std::string& arguments, const std::string& env = "") {
    const std::string commande = "HOME='" + dossier_.chemin() + "' " + env + " '" ARBRIX_CLI "' --config '" +
                                 ini() + "' " + arguments + " >'" + (dossier_ / "out") + "' 2>'" +
                                 (dossier_ / "err") + "' </dev/null";
    const int brut = std::system(commande.c_str());
    Sortie s;
    s.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    s.out = lire(dossier_ / "out");
    s.err = lire(dossier_ / "err");
    return s;
  }
  Sortie init() { return lancer("init --sqlite '" + (dossier_ / "base") + "' --pdf '" + (dossier_ / "pdf") + "'"); }
  std::string echantillon(const std::string& nom) const {
    return "'" + std::string(ARBRIX_SAMPLES) + "/" + nom + "'";
  }

  DossierTest dossier_;
};

TEST_F(ArbrixCli, InitEcritLaConfigurationDeLAssistantPuisLaVersion) {
  const Sortie s = init();
  ASSERT_EQ(s.statut, 0) << s.err;
  EXPECT_EQ(lire(ini()),
            "[Database]\r\ntype = Sqlite\r\n\r\n[Sqlite]\r\ndbfile = " + (dossier_ / "base/genealogie.db") +
                "\r\n\r\n[mySql]\r\nhost = \r\ndatabase = \r\nuser = \r\npassword = \r\n\r\n[pdf]\r\npath = " +
                (dossier_ / "pdf/") + "\r\n\r\n[Version]\r\nversion = 0.914\r\n\r\n");
  EXPECT_TRUE(std::filesystem::exists(dossier_ / "base/genealogie.db"));
  EXPECT_EQ(lancer("init --sqlite x").statut, 2);  // never replaces silently
}

TEST_F(ArbrixCli, ImporterPuisJeux) {
  ASSERT_EQ(init().statut, 0);
  Sortie s = lancer("importer " + echantillon("Harry_Potter.ged") + " --description 'Potter'");
  ASSERT_EQ(s.statut, 0) << s.err;
  EXPECT_EQ(s.out.rfind("Jeu de données 1 : 23 individus, 7 familles, durée 0:00:0", 0), 0u) << s.out;
  s = lancer("importer " + echantillon("Sopranos.ged") + " --description 'Soprano'");
  ASSERT_EQ(s.statut, 0) << s.err;
  s = lancer("jeux");
  ASSERT_EQ(s.statut, 0) << s.err;
  // The first dataset stays the active one: the second was not asked to be.
  const std::regex attendu(
      "\\* 1\tPotter\t\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\t23 individus\t\\d+ liens individu-union\n"
      "  2\tSoprano\t[^\t]*\t8 individus\t\\d+ liens individu-union\n");
  EXPECT_TRUE(std::regex_match(s.out, attendu)) << s.out;

  ASSERT_EQ(lancer("importer " + echantillon("minimal55.ged") + " --description Min --active").statut, 0);
  EXPECT_NE(lancer("jeux").out.find("* 3\tMin"), std::string::npos);
}

TEST_F(ArbrixCli, SaisiesRefuseesAvantToutJeu) {
  ASSERT_EQ(init().statut, 0);
  ecrire(dossier_ / "arbre.txt", "0 HEAD\n0 TRLR\n");
  std::filesystem::create_directory(dossier_ / "dossier.ged");
  struct Cas {
    std::string arguments, message;
  };
  const std::vector<Cas> cas = {
      {"importer '" + (dossier_ / "arbre.txt") + "' --description X", "Ce fichier n'a pas l'extention .ged !!!"},
      {"importer " + echantillon("minimal55.ged"), "Commencez par introduire une Description !"},
      {"importer " + echantillon("minimal55.ged") + " --description 'Veuillez décrire ce fichier'",
       "Commencez par introduire une Description !"},
      {"importer --description X", "Commencez par choisir un fichier GEDCOM à importer !"},
      {"importer '" + (dossier_ / "absent.ged") + "' --description X", "absent.ged (fichier introuvable)."},
      {"importer '" + (dossier_ / "dossier.ged") + "' --description X", "dossier.ged (ce n'est pas un fichier)."},
      {"importer " + echantillon("minimal55.ged") + " --description X --inconnue", "--inconnue"},
      {"init --remplacer", "--sqlite"},
      {"frobniquer", "Commande inconnue"},
  };
  for (const Cas& c : cas) {
    const Sortie s = lancer(c.arguments);
    EXPECT_EQ(s.statut, 2) << c.arguments;
    EXPECT_NE(s.err.find(c.message), std::string::npos) << c.arguments << "\n" << s.err;
  }
  EXPECT_EQ(lancer("jeux").out, "Aucun jeu de données.\n");
}

TEST_F(ArbrixCli, DossierVideOuFichierVideRefuses) {
  Sortie s = lancer("init --sqlite ''");
  EXPECT_EQ(s.statut, 2);
  EXPECT_NE(s.err.find("Soucis avec le répertoire destiné à la base de données !"), std::string::npos) << s.err;
  EXPECT_NE(s.err.find("!!!Vide!!!"), std::string::npos) << s.err;
  s = lancer("init --sqlite '" + (dossier_ / "base") + "' --pdf ''");
  EXPECT_EQ(s.statut, 2);
  EXPECT_NE(s.err.find("Problème pour le répertoire destiné aux fichiers pdf !"), std::string::npos) << s.err;

  ASSERT_EQ(init().statut, 0);
  ecrire(dossier_ / "vide.ged", "");
  s = lancer("importer '" + (dossier_ / "vide.ged") + "' --description X");
  EXPECT_EQ(s.statut, 2);
  EXPECT_NE(s.err.find("vide.ged est vide."), std::string::npos) << s.err;
  EXPECT_EQ(lancer("jeux").out, "Aucun jeu de données.\n");
}

TEST_F(ArbrixCli, IndividusRefusesStatut1) {
  ASSERT_EQ(init().statut, 0);
  const Sortie s = lancer("importer '" + std::string(ARBRIX_FIXTURES) + "/individu_en_double.ged' --description D");
  EXPECT_EQ(s.statut, 1);
  EXPECT_NE(s.out.find("Jeu de données 1 : 3 individus, 0 familles"), std::string::npos) << s.out;
  EXPECT_NE(s.err.find("Jeu de données incomplet : 1 individu(s) sur 3 refusé(s) par la base de données."),
            std::string::npos)
      << s.err;
}

// An early stop names the dataset it kept, and jeux says what it holds.
TEST_F(ArbrixCli, ImportInterrompuStatut3AvecLaRaison) {
  ASSERT_EQ(init().statut, 0);
  ASSERT_EQ(lancer("importer " + echantillon("Sopranos.ged") + " --description Complet").statut, 0);
  const Sortie s = lancer("importer " + echantillon("ANSEL.GED") + " --description Ansel");
  EXPECT_EQ(s.statut, 3);
  EXPECT_NE(s.err.find("Importation interrompue à la ligne 44 : tag @MOTHER@ non pris en charge !\n"
                       "Le jeu de données 2 est conservé, incomplet"),
            std::string::npos)
      << s.err;
  EXPECT_NE(s.out.find("\n\nATTENTION : tag @MOTHER@ non pris en charge !\n"), std::string::npos);
  const std::regex attendu(
      "\\* 1\tComplet\t[^\t]*\t8 individus\t\\d+ liens individu-union\n"
      "  2\tAnsel\t[^\t]*\t\\d+ individus\t\\d+ liens individu-union\t"
      "Jeu de données incomplet : importation arrêtée à la ligne 44 "
      "\\(tag @MOTHER@ non pris en charge !\\)\\.\n");
  const std::string jeux = lancer("jeux").out;
  EXPECT_TRUE(std::regex_match(jeux, attendu)) << jeux;
}

// Files that are not GEDCOM, whatever their name: refused before any
// dataset exists, with one message and no control character printed.
TEST_F(ArbrixCli, FichiersQuiNeSontPasGedcomRefuses) {
  ASSERT_EQ(init().statut, 0);
  const std::string hasard = octets_hasard(20000, 99);
  ecrire(dossier_ / "hasard.ged", hasard);
  ecrire(dossier_ / "programme.ged", std::string("\x7F" "ELF\x02\x01\x01\0\0", 9) + hasard);
  ecrire(dossier_ / "indi.ged", "0 INDI\n1 NAME Jean /Martin/\n0 TRLR\n");
  for (const char* nom : {"hasard.ged", "programme.ged", "indi.ged"}) {
    const Sortie s = lancer("importer '" + (dossier_ / nom) + "' --description X");
    EXPECT_EQ(s.statut, 2) << nom;
    EXPECT_NE(s.err.find(std::string(nom) + " n'est pas un fichier GEDCOM"), std::string::npos) << s.err;
    for (unsigned char c : s.out + s.err) {
      EXPECT_TRUE(c >= 0x20 || c == '\n') << nom << " " << static_cast<int>(c);
    }
  }
  EXPECT_EQ(lancer("jeux").out, "Aucun jeu de données.\n");
}

TEST_F(ArbrixCli, ConfigurationInutilisableOuBaseInaccessible) {
  Sortie s = lancer("jeux");
  EXPECT_EQ(s.statut, 2);
  EXPECT_NE(s.err.find("Le fichier arbrix.ini est absent !"), std::string::npos);

  std::filesystem::create_directories(dossier_ / "config");
  ecrire(ini(), "[Database]\r\ntype = SQLite\r\n");
  s = lancer("jeux");
  EXPECT_EQ(s.statut, 2);
  EXPECT_EQ(s.out,
            "\nLe type de base de données 'SQLite' n'est pas pris en charge !\n"
            "Liste des types de base de données actuellement pris en charge : mySql Sqlite\n");

  ecrire(ini(), "[Database]\r\ntype = Sqlite\r\n\r\n[Sqlite]\r\ndbfile = " + (dossier_ / "absent/x.db") + "\r\n");
  s = lancer("importer " + echantillon("minimal55.ged") + " --description X");
  EXPECT_EQ(s.statut, 1);
  EXPECT_NE(lire(ini()).find("version = 0.913"), std::string::npos);  // update left for later
}

TEST_F(ArbrixCli, AideEnFrancaisSurChaqueCommande) {
  for (const char* commande : {"--help", "init --help", "importer --help", "jeux --help"}) {
    const Sortie s = lancer(commande);
    EXPECT_EQ(s.statut, 0) << commande;
    EXPECT_EQ(s.out.rfind("Utilisation", 0), 0u) << commande << "\n" << s.out;
  }
}

}  // namespace
}  // namespace arbrix::test
