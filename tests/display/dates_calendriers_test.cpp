// Dates of other calendars, French words, dual years and eras as a file
// writes them, imported into each store: the rows kept, the written forms,
// the details and summaries that show them, the search criteria and the
// date check that read them. Expected days come from published conversion
// tables (see the date tests of the utilities).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/critere_date.h"
#include "display/mef_infos.h"
#include "display/recherche_personne.h"
#include "import_test_commun.h"

namespace arbrix {
namespace {

using test::MagasinImport;
using Lignes = std::vector<std::vector<std::string>>;

class DatesCalendriersImportees : public testing::TestWithParam<Dialecte> {
 protected:
  void SetUp() override {
    if (GetParam() == Dialecte::MySql) test::exiger_serveur_mysql();
    magasin_ = std::make_unique<MagasinImport>(GetParam());
    id_db_ = magasin_->nouveau_jeu();
    const test::Execution e = test::importer_test(*magasin_, id_db_, test::fixture("dates_calendriers.ged"));
    ASSERT_TRUE(e.resultat.etat.complet()) << e.console;
    sql_ = std::move(*ouvrir_magasin(magasin_->prm()));
  }

  std::string details(Id id, std::string DetailsPersonne::*champ) {
    const Resultat<std::optional<DetailsPersonne>> d = details_personne(*sql_, id_db_, id);
    EXPECT_TRUE(d.ok() && d->has_value());
    return d.ok() && d->has_value() ? (**d).*champ : "";
  }

  std::unique_ptr<MagasinImport> magasin_;
  Id id_db_ = 0;
  std::unique_ptr<Sql> sql_;
};

TEST_P(DatesCalendriersImportees, EveryFormIsStoredAsTheGregorianDateItNames) {
  const std::string jeu = std::to_string(id_db_);
  EXPECT_EQ(magasin_->lignes("SELECT id_ind, dtn_q, dtn_t, dtn_d, dtn_c, dtn_d2, dtn_c2 FROM individu"
                             " WHERE id_db = " + jeu + " ORDER BY id_ind"),
            (Lignes{{"1", "X", "X", "18011004", "", "", ""},
                    {"2", "X", "X", "16270504", "", "", ""},
                    {"3", "X", "X", "18390909", "", "", ""},
                    {"4", "X", "X", "17360212", "", "", ""},
                    {"5", "X", "R", "17500000", "", "", ""},
                    {"6", "X", "P", "19000000", "", "", ""},
                    {"7", "X", "E", "18000000", "", "18100000", ""},
                    {"8", "X", "R", "18800000", "", "", ""},
                    {"9", "X", "E", "19240000", "", "19260000", ""},
                    {"10", "X", "X", "18011004", "", "", ""},
                    {"11", "X", "X", "17940420", "", "", ""},
                    {"12", "X", "X", "", "1401 B.C.", "", ""},
                    {"13", "X", "X", "18011004", "", "", ""},
                    {"14", "X", "X", "20240423", "", "", ""},
                    {"15", "X", "X", "18500000", "", "", ""},
                    {"16", "X", "R", "09180000", "", "", ""},
                    {"17", "X", "E", "18010923", "", "18011022", ""}}));
  EXPECT_EQ(magasin_->lignes("SELECT id_ind, dtd_t, dtd_d FROM individu WHERE id_db = " + jeu +
                             " AND dtd_d <> '' ORDER BY id_ind"),
            (Lignes{{"5", "V", "18060000"}, {"8", "P", "19220200"}}));
  EXPECT_EQ(magasin_->lignes("SELECT id_union, dtu_t, dtu_d FROM unio WHERE id_db = " + jeu),
            (Lignes{{"1", "X", "18040421"}}));
  EXPECT_EQ(magasin_->lignes("SELECT evenement, id, texte FROM date_ecrite WHERE id_db = " + jeu +
                             " ORDER BY evenement, id"),
            (Lignes{{"N", "1", "12 vendémiaire an X"},
                    {"N", "2", "24 avril 1627 du calendrier julien"},
                    {"N", "3", "1 tichri 5600 du calendrier hébraïque"},
                    {"N", "10", "12 vendémiaire an X"},
                    {"N", "11", "1er floréal an II"},
                    {"N", "13", "12 vendémiaire an X"},
                    {"N", "14", "15 nissan 5784 du calendrier hébraïque"},
                    {"N", "16", "918 du calendrier julien"},
                    {"N", "17", "vendémiaire an X"},
                    {"U", "1", "1er floréal an XII"}}));
}

TEST_P(DatesCalendriersImportees, DetailsShowTheQualifierAndTheDateAsWritten) {
  EXPECT_EQ(details(1, &DetailsPersonne::nais), "04/10/1801 (12 vendémiaire an X) - Paris");
  EXPECT_EQ(details(1, &DetailsPersonne::mar), "21/04/1804 (1er floréal an XII)");
  EXPECT_EQ(details(2, &DetailsPersonne::nais), "04/05/1627 (24 avril 1627 du calendrier julien)");
  EXPECT_EQ(details(5, &DetailsPersonne::nais), "vers 1750");
  EXPECT_EQ(details(5, &DetailsPersonne::dcd), "av. 1806");
  EXPECT_EQ(details(7, &DetailsPersonne::nais), "entre 1800 et 1810");
  EXPECT_EQ(details(17, &DetailsPersonne::nais),
            "entre 23/09/1801 et 22/10/1801 (vendémiaire an X)");
  EXPECT_EQ(details(12, &DetailsPersonne::nais), "");
}

TEST_P(DatesCalendriersImportees, SummariesSayHowCertainUnderTheOptionsOfANewStore) {
  Mef_Infos resumes(*sql_, lire_options_affichage(*sql_->mef_info()));
  EXPECT_EQ(*resumes.info_pers(id_db_, 5), "Pierre Vers (#5) - dn: vers 1750 dd: av. 1806");
  EXPECT_EQ(*resumes.info_pers(id_db_, 5, "pndt:#()"), "Pierre Vers (#5) - dn: 1750 dd: 1806");
  EXPECT_EQ(*resumes.info_pers(id_db_, 1), "Jean Républicain (#1) - dn: 04/10/1801");
}

TEST_P(DatesCalendriersImportees, SearchCriteriaAndDateCheckReadThem) {
  CriteresRecherche criteres;
  criteres.naissance = *CritereDate::lire("entre:1801:1801");
  std::vector<Id> trouvees;
  for (const PersonneTrouvee& p : *rechercher_personnes(*sql_, id_db_, criteres)) trouvees.push_back(p.id_ind);
  std::sort(trouvees.begin(), trouvees.end());
  EXPECT_EQ(trouvees, (std::vector<Id>{1, 10, 13, 17}));

  // Only the date before our era is left to check.
  std::vector<PersonneACocher> a_cocher;
  DatesACocher cocher;
  cocher.naissance = cocher.deces = true;
  ASSERT_TRUE(sql_->personnes_a_cocher(id_db_, cocher, [&](const PersonneACocher& p) { a_cocher.push_back(p); }).ok());
  ASSERT_EQ(a_cocher.size(), 1u);
  EXPECT_EQ(a_cocher[0].id_ind, 12);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, DatesCalendriersImportees, testing::Values(Dialecte::Sqlite));
INSTANTIATE_TEST_SUITE_P(Mysql, DatesCalendriersImportees, testing::Values(Dialecte::MySql));

}  // namespace
}  // namespace arbrix
