// Import mode: SQLite groups the import's rows in one transaction committed
// by valider_import; MySQL holds them back and sends them together then.
#include <gmock/gmock.h>

#include "magasin_test.h"

namespace arbrix::test {
namespace {

class ModeImport : public Stockage {
 protected:
  size_t lignes_vues_ailleurs() { return magasin_->lignes("SELECT ligne FROM gedcom").size(); }
};

TEST_P(ModeImport, LesLignesParaissentALaValidation) {
  sql_->mode_import(true);
  EXPECT_TRUE(sql_->sauver_gedcom(1, 1, "0 HEAD").ok());
  EXPECT_TRUE(sql_->sauver_gedcom(1, 2, "1 CHAR UTF-8").ok());
  EXPECT_EQ(lignes_vues_ailleurs(), 0u);
  // The import's own connection reads what it wrote.
  EXPECT_EQ(*sql_->creer_lieu(1, "Paris", "PARIS"), 1);
  EXPECT_EQ(*sql_->id_lieu(1, "PARIS"), 1);
  EXPECT_TRUE(sql_->valider_import().ok());
  EXPECT_EQ(lignes_vues_ailleurs(), 2u);

  EXPECT_TRUE(sql_->sauver_gedcom(1, 3, "0 TRLR").ok());
  sql_->mode_import(false);
  EXPECT_EQ(lignes_vues_ailleurs(), 3u);
  EXPECT_TRUE(sql_->sauver_gedcom(1, 4, "apres").ok());
  EXPECT_EQ(lignes_vues_ailleurs(), 4u);  // out of import mode: at once
}

TEST_P(ModeImport, UneLigneRefuseeNeDefaitPasLesAutres) {
  sql_->mode_import(true);
  EXPECT_TRUE(personne(1, 1).ok());
  lire_console();
  EXPECT_FALSE(personne(1, 1, std::nullopt, "AUTRE").ok());
  EXPECT_THAT(lire_console(),
              testing::StartsWith("Problème lors de l'insertion dans la table 'individu'"));
  EXPECT_TRUE(personne(1, 2).ok());
  EXPECT_TRUE(sql_->valider_import().ok());
  EXPECT_EQ(magasin_->lignes("SELECT id_ind FROM individu").size(), 2u);
  EXPECT_EQ(sql_->info_pers(1, 1).valeur()->patronyme, "MARTIN");
}

TEST_P(ModeImport, FermerValideCeQuiReste) {
  sql_->mode_import(true);
  EXPECT_TRUE(sql_->sauver_gedcom(1, 1, "0 HEAD").ok());
  sql_->db_close();
  EXPECT_EQ(lignes_vues_ailleurs(), 1u);
}

// A dataset row written during an import commits at once, with the import's
// pending rows.
TEST_P(ModeImport, LesAutresEcrituresValidentAussitot) {
  sql_->mode_import(true);
  EXPECT_TRUE(sql_->sauver_gedcom(1, 1, "0 HEAD").ok());
  EXPECT_TRUE(sql_->sauver_new_db(1, "jeu", "2024-01-01 00:00:00").ok());
  EXPECT_EQ(magasin_->lignes("SELECT id_db FROM bdd").size(), 1u);
  EXPECT_EQ(lignes_vues_ailleurs(), 1u);
}

ARBRIX_DEUX_DIALECTES(ModeImport);

}  // namespace
}  // namespace arbrix::test
