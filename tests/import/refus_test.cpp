// What the store refuses during an import is counted by table and said: in
// the result, the last ticket, the console and the dataset's recorded state,
// after a complete run and before an early stop, in both stores.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "import_test_commun.h"
#include "pragma_sqlite.h"
#include "storage/etat_jeu.h"

namespace arbrix::test {
namespace {

// A person, a family and a person's family link each written twice; the
// store keeps the first of each. (The same FAMS twice in one record is one
// link, written once.) `fin` ends the file.
std::string fichier_avec_doublons(const std::string& fin) {
  return "0 HEAD\n1 CHAR UTF-8\n"
         "0 @I1@ INDI\n1 NAME Jean /Martin/\n1 FAMS @F1@\n1 FAMS @F1@\n"
         "0 @I1@ INDI\n1 NAME Paul /Martin/\n1 FAMS @F1@\n"
         "0 @I2@ INDI\n1 NAME Marie /Durand/\n1 FAMS @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n" +
         fin;
}

constexpr const char* kRefus =
    "la base de données a refusé 1 individu(s) sur 3, 1 union(s) sur 2 et 1 lien(s)";

class RefusDuMagasin : public testing::TestWithParam<Dialecte> {
 protected:
  void SetUp() override {
    if (GetParam() == Dialecte::MySql) exiger_serveur_mysql();
  }

  // The state the store recorded for the only dataset.
  std::optional<EtatJeu> etat(MagasinImport& magasin) {
    std::ostringstream console;
    auto sql = ouvrir_magasin(magasin.prm(), console);
    if (!sql.ok()) return std::nullopt;
    return (*sql)->liste_bdd()->front().etat;
  }
};

TEST_P(RefusDuMagasin, ImportCompletAvecRefus) {
  MagasinImport magasin(GetParam());
  const std::string chemin = ecrire_fichier(magasin, "doublons.ged", fichier_avec_doublons("0 TRLR\n"));
  const Execution e = importer_test(magasin, magasin.nouveau_jeu(), chemin);
  ASSERT_TRUE(e.resultat.complet()) << e.console;
  EXPECT_EQ(e.resultat.refus, (RefusImport{.individus = 1, .unions = 1, .liens = 1}));
  const std::string attendu = std::string("Jeu de données incomplet : ") + kRefus + ".";
  EXPECT_EQ(e.tickets.back().ticket_value, attendu);
  EXPECT_EQ(decrire_etat(etat(magasin)), attendu);
  // Each refusal has its message, then the whole is summed up.
  for (const char* table : {"individu", "unio", "indi_union"}) {
    EXPECT_NE(e.console.find(std::string("Problème lors de l'insertion dans la table '") + table + "'"),
              std::string::npos)
        << e.console;
  }
  EXPECT_NE(e.console.find(std::string("\nAttention : ") + kRefus + " (voir les messages ci-dessus).\n"),
            std::string::npos)
      << e.console;
  EXPECT_EQ(magasin.lignes("SELECT prenom FROM individu WHERE id_ind = 1"),
            (std::vector<std::vector<std::string>>{{"Jean"}}));
}

TEST_P(RefusDuMagasin, ArretApresDesRefus) {
  MagasinImport magasin(GetParam());
  const std::string chemin =
      ecrire_fichier(magasin, "arret.ged", fichier_avec_doublons("0 @X1@\n1 NAME Archives\n0 TRLR\n"));
  const Execution e = importer_test(magasin, magasin.nouveau_jeu(), chemin);
  ASSERT_FALSE(e.resultat.complet());
  EXPECT_EQ(e.resultat.ligne_arret, 18);
  EXPECT_EQ(e.resultat.refus, (RefusImport{.individus = 1, .unions = 1, .liens = 1}));
  EXPECT_EQ(e.tickets.back().ticket_value,
            std::string("Importation interrompue à la ligne 18 : tag GEDCOM non pris en charge ! --> @X1@ ; "
                        "de plus, ") +
                kRefus + ".");
  EXPECT_EQ(decrire_etat(etat(magasin)),
            std::string("Jeu de données incomplet : importation arrêtée à la ligne 18 (tag GEDCOM non "
                        "pris en charge ! --> @X1@) ; de plus, ") +
                kRefus + ".");
}

// A store with nothing refused says nothing of refusals, and an early stop
// alone reads as before.
TEST_P(RefusDuMagasin, SansRefusRienDePlus) {
  MagasinImport magasin(GetParam());
  const std::string chemin =
      ecrire_fichier(magasin, "arret.ged", "0 HEAD\n0 @I1@ INDI\n1 NAME Jean /Martin/\n0 @X1@\n");
  const Execution e = importer_test(magasin, magasin.nouveau_jeu(), chemin);
  EXPECT_EQ(e.resultat.refus, RefusImport{});
  EXPECT_EQ(e.tickets.back().ticket_value,
            "Importation interrompue à la ligne 4 : tag GEDCOM non pris en charge ! --> @X1@");
  EXPECT_EQ(decrire_etat(etat(magasin)),
            "Jeu de données incomplet : importation arrêtée à la ligne 4 (tag GEDCOM non pris en "
            "charge ! --> @X1@).");
  EXPECT_EQ(e.console.find("refusé"), std::string::npos) << e.console;
}

// A disk that fills during the import: SQLite rolls back whole groups of
// rows, persons whose own write had succeeded among them. What was read and
// is not kept counts as refused, table by table.
TEST(RefusDisquePlein, CeQuiManqueEstCompte) {
  MagasinImport magasin;
  const Id id_db = magasin.nouveau_jeu();
  std::string texte = "0 HEAD\n";
  for (int i = 1; i <= 3000; ++i) {
    texte += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Jean" + std::to_string(i) + " /Martin/\n";
  }
  texte += "0 TRLR\n";
  const std::string chemin = ecrire_fichier(magasin, "grand.ged", texte);
  const long pages = std::stol(magasin.lignes("PRAGMA page_count").at(0).at(0));
  Execution e;
  {
    const std::string limite = "PRAGMA max_page_count = " + std::to_string(pages + 8);
    PragmaPourToutesLesConnexions pragma(limite.c_str());
    e = importer_test(magasin, id_db, chemin);
  }
  const long personnes = std::stol(magasin.lignes("SELECT COUNT(*) FROM individu").at(0).at(0));
  const long lignes = std::stol(magasin.lignes("SELECT COUNT(*) FROM gedcom").at(0).at(0));
  ASSERT_LT(personnes, 3000);
  EXPECT_EQ(e.resultat.refus.individus, 3000 - personnes);
  EXPECT_EQ(e.resultat.refus.lignes, 6002 - lignes);
  EXPECT_GT(e.resultat.refus.validations, 0);
}

std::string nom_dialecte(const testing::TestParamInfo<Dialecte>& info) {
  return info.param == Dialecte::Sqlite ? "sqlite" : "mysql";
}

INSTANTIATE_TEST_SUITE_P(Sqlite, RefusDuMagasin, testing::Values(Dialecte::Sqlite), nom_dialecte);
INSTANTIATE_TEST_SUITE_P(Mysql, RefusDuMagasin, testing::Values(Dialecte::MySql), nom_dialecte);

}  // namespace
}  // namespace arbrix::test
