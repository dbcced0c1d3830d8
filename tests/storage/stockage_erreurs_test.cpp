// Database errors: each guarded operation writes its message and the error
// text, and returns its default; bdd_suppr and maj_0914 throw.
#include <gmock/gmock.h>

#include <functional>

#include "magasin_test.h"

namespace arbrix::test {
namespace {

using testing::IsEmpty;

class StockageErreurs : public Stockage {
 protected:
  void SetUp() override {
    Stockage::SetUp();
    if (HasFatalFailure()) return;
    sql_->sauver_new_db(1, "jeu", "2024-01-01 00:00:00", true);
    // Every table goes: each statement now fails on the open connection.
    for (const char* table :
         {"bdd", "individu", "lieu", "unio", "indi_union", "uni_enf", "gedcom", "trace"}) {
      ASSERT_EQ(magasin_->executer(std::string("DROP TABLE ") + table), "");
    }
  }

  // Runs `operation` and returns what it wrote on standard output.
  std::string sortie(const std::function<void()>& operation) {
    testing::internal::CaptureStdout();
    operation();
    return testing::internal::GetCapturedStdout();
  }
};

struct CasMessage {
  const char* operation;
  std::function<void(Sql&)> appel;
  const char* message;  // "" for the error text alone
};

TEST_P(StockageErreurs, ChaqueOperationDonneSonMessageEtSonDefaut) {
  const std::vector<CasMessage> cas = {
      {"nouvel_id_bdd", [](Sql& s) { EXPECT_EQ(s.nouvel_id_bdd(), 0); },
       "Problème d'accès à la table 'bdd'"},
      {"sauver_new_db", [](Sql& s) { s.sauver_new_db(2, "x", "2024-01-01 00:00:00"); },
       "Problème à l'insertion dans la table 'bdd'"},
      {"bdd_renom", [](Sql& s) { s.bdd_renom(1, "x"); },
       "Erreur lors de l'accès à la table 'bdd' : "},
      {"trace_bdd_act", [](Sql& s) { s.trace_bdd_act(1); }, "Problème d'accès à la table 'trace' !"},
      {"trace_d_repertoire",
       [](Sql& s) { EXPECT_EQ(s.trace_d_repertoire(), std::string(std::getenv("HOME"))); },
       "Problème d'accès à la table 'trace'."},
      {"trace_s_repertoire", [](Sql& s) { s.trace_s_repertoire("/tmp"); },
       "Erreur lors de l'accès à la table 'trace' : "},
      {"trace_sauver", [](Sql& s) { s.trace_sauver("mef_info", "pn"); },
       "Erreur lors de l'accès à la table 'trace' (màj 1 info): "},
      {"mef_info", [](Sql& s) { EXPECT_EQ(s.mef_info(), "pn"); },
       "Problème d'accès à la table 'trace'."},
      {"id_lieu", [](Sql& s) { EXPECT_EQ(s.id_lieu(1, "PARIS"), -1); }, ""},
      {"creer_lieu", [](Sql& s) { EXPECT_EQ(s.creer_lieu(1, "Paris", "PARIS"), -1); }, ""},
      {"lib_lieu", [](Sql& s) { EXPECT_EQ(s.lib_lieu(1, 1).etat, LibLieu::Etat::Erreur); }, ""},
      {"sauver_individu",
       [](Sql& s) {
         s.sauver_individu(1, 1, "a", "b", "M", {}, std::nullopt, {}, std::nullopt, std::nullopt,
                           "", "");
       },
       "Problème lors de l'insertion dans la table 'individu'"},
      {"sauver_ind_unions", [](Sql& s) { s.sauver_ind_unions(1, 1, {1, 2}); },
       "Problème lors de l'insertion dans la table 'indi_union'"},
      {"sauver_union",
       [](Sql& s) { s.sauver_union(1, 1, 1, 2, {}, std::nullopt, {}); },
       "Problème lors de l'insertion dans la table 'unio'"},
      {"sauver_union_enfant", [](Sql& s) { s.sauver_union_enfant(1, 1, 2, 1, ""); },
       "Problème lors de l'insertion dans la table 'uni_enf'"},
      {"sauver_gedcom", [](Sql& s) { s.sauver_gedcom(1, 1, "0 HEAD"); },
       "Problème lors de l'insertion dans la table 'gedcom'"},
      {"nbr_ind", [](Sql& s) { EXPECT_EQ(s.nbr_ind(1), 0); },
       "Problème d'accès à la table 'individu' !"},
      {"nbr_uni", [](Sql& s) { EXPECT_EQ(s.nbr_uni(1), 0); },
       "Problème lors de l'accès à la table 'indi_union' !"},
      {"id_parents", [](Sql& s) { EXPECT_FALSE(s.id_parents(1, 1).has_value()); },
       "Problème lors de l'accès à la table 'individu' (rech parents)!"},
      {"info_pers", [](Sql& s) { EXPECT_FALSE(s.info_pers(1, 1).has_value()); },
       "Problème lors de l'accès à la table 'individu' (rech infos) !"},
      {"liste_union", [](Sql& s) { EXPECT_THAT(s.liste_union(1, 1), IsEmpty()); },
       "Problème lors de l'accès à la table 'indi_union' (rech liste unions) !"},
      {"info_union", [](Sql& s) { EXPECT_FALSE(s.info_union(1, 1).has_value()); }, ""},
      {"liste_m_u", [](Sql& s) { EXPECT_THAT(s.liste_m_u(1, 1), IsEmpty()); },
       "Problème lors de l'accès à la table 'indi_union' (rech liste membres) !"},
      {"liste_enfants", [](Sql& s) { EXPECT_THAT(s.liste_enfants(1, 1), IsEmpty()); },
       "Problème lors de l'accès à la table 'uni_enf' (liste des enfants) !"},
  };
  for (const CasMessage& c : cas) {
    SCOPED_TRACE(c.operation);
    const std::string texte = sortie([&] { c.appel(*sql_); });
    // The message line (when there is one), then exactly one line of error text.
    const std::string debut = *c.message ? std::string(c.message) + "\n" : "";
    ASSERT_EQ(texte.substr(0, debut.size()), debut);
    const std::string erreur = texte.substr(debut.size());
    EXPECT_GT(erreur.size(), 1u);
    EXPECT_EQ(erreur.find('\n'), erreur.size() - 1) << texte;
  }
}

TEST_P(StockageErreurs, InfosBddDonneSesDeuxMessagesEtLesDefauts) {
  InfosBdd infos;
  const std::string texte = sortie([&] { infos = sql_->infos_bdd(); });
  EXPECT_THAT(texte, testing::StartsWith("Problème d'accès à la table 'trace' (info bdd) !\n"));
  EXPECT_THAT(texte, testing::HasSubstr("\nProblème d'accès à la table 'bdd' ! (liste)\n"));
  EXPECT_EQ(infos.nbr, 0);
  EXPECT_EQ(infos.id_encours, 0);
  EXPECT_THAT(infos.liste, IsEmpty());
  EXPECT_EQ(infos.idx, 0);
}

TEST_P(StockageErreurs, SuppressionEtMigrationLevent) {
  EXPECT_THROW(sql_->bdd_suppr(1), ErreurSql);
  EXPECT_THROW(sql_->maj_0914(), ErreurSql);
}

ARBRIX_DEUX_DIALECTES(StockageErreurs);

}  // namespace
}  // namespace arbrix::test
