// Import mode: SQLite groups the import's rows in one transaction committed
// by valider_import; MySQL's tables take every row at once.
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
  sql_->sauver_gedcom(1, 1, "0 HEAD");
  sql_->sauver_gedcom(1, 2, "1 CHAR UTF-8");
  EXPECT_EQ(lignes_vues_ailleurs(), mysql() ? 2u : 0u);
  // The import's own connection reads what it wrote.
  EXPECT_EQ(sql_->creer_lieu(1, "Paris", "PARIS"), 1);
  EXPECT_EQ(sql_->id_lieu(1, "PARIS"), 1);
  sql_->valider_import();
  EXPECT_EQ(lignes_vues_ailleurs(), 2u);

  sql_->sauver_gedcom(1, 3, "0 TRLR");
  sql_->mode_import(false);
  EXPECT_EQ(lignes_vues_ailleurs(), 3u);
  sql_->sauver_gedcom(1, 4, "apres");
  EXPECT_EQ(lignes_vues_ailleurs(), 4u);  // out of import mode: at once
}

TEST_P(ModeImport, UneLigneRefuseeNeDefaitPasLesAutres) {
  sql_->mode_import(true);
  personne(1, 1);
  testing::internal::CaptureStdout();
  personne(1, 1, std::nullopt, "AUTRE");
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_THAT(sortie, testing::StartsWith("Problème lors de l'insertion dans la table 'individu'"));
  personne(1, 2);
  sql_->valider_import();
  EXPECT_EQ(magasin_->lignes("SELECT id_ind FROM individu").size(), 2u);
  EXPECT_EQ(sql_->info_pers(1, 1)->patronyme, "MARTIN");
}

TEST_P(ModeImport, FermerValideCeQuiReste) {
  sql_->mode_import(true);
  sql_->sauver_gedcom(1, 1, "0 HEAD");
  sql_->db_close();
  EXPECT_EQ(lignes_vues_ailleurs(), 1u);
}

// A dataset row written during an import commits at once, with the import's
// pending rows.
TEST_P(ModeImport, LesAutresEcrituresValidentAussitot) {
  sql_->mode_import(true);
  sql_->sauver_gedcom(1, 1, "0 HEAD");
  sql_->sauver_new_db(1, "jeu", "2024-01-01 00:00:00");
  EXPECT_EQ(magasin_->lignes("SELECT id_db FROM bdd").size(), 1u);
  EXPECT_EQ(lignes_vues_ailleurs(), 1u);
}

ARBRIX_DEUX_DIALECTES(ModeImport);

}  // namespace
}  // namespace arbrix::test
