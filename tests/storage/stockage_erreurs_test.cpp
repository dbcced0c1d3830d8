// Database errors: each guarded operation writes its message and the error
// text on the console, and answers a failure carrying that text with its
// default value; bdd_suppr and maj_0914 answer the error text alone.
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
    EXPECT_TRUE(sql_->sauver_new_db(1, "jeu", "2024-01-01 00:00:00", true).ok());
    // Every table goes: each statement now fails on the open connection.
    for (const char* table :
         {"bdd", "individu", "lieu", "unio", "indi_union", "uni_enf", "gedcom", "trace"}) {
      ASSERT_EQ(magasin_->executer(std::string("DROP TABLE ") + table), "");
    }
  }
};

// Checks the value a failed read gives, and gives its failure.
template <class T, class V>
Statut apres_echec(const Resultat<T>& lu, const V& attendu) {
  EXPECT_EQ(*lu, attendu);
  return lu.statut();
}

struct CasMessage {
  const char* operation;
  std::function<Statut(Sql&)> appel;  // checks the default, answers the failure
  const char* message;  // "" for the error text alone
};

TEST_P(StockageErreurs, ChaqueOperationDonneSonMessageEtSonDefaut) {
  const std::vector<CasMessage> cas = {
      {"nouvel_id_bdd",
       [](Sql& s) { return apres_echec(s.nouvel_id_bdd(), Id{0}); },
       "Problème d'accès à la table 'bdd'"},
      {"sauver_new_db", [](Sql& s) { return s.sauver_new_db(2, "x", "2024-01-01 00:00:00"); },
       "Problème à l'insertion dans la table 'bdd'"},
      {"bdd_renom", [](Sql& s) { return s.bdd_renom(1, "x"); },
       "Erreur lors de l'accès à la table 'bdd' : "},
      {"trace_bdd_act", [](Sql& s) { return s.trace_bdd_act(1); },
       "Problème d'accès à la table 'trace' !"},
      {"trace_d_repertoire",
       [](Sql& s) { return apres_echec(s.trace_d_repertoire(), std::string(std::getenv("HOME"))); },
       "Problème d'accès à la table 'trace'."},
      {"trace_s_repertoire", [](Sql& s) { return s.trace_s_repertoire("/tmp"); },
       "Erreur lors de l'accès à la table 'trace' : "},
      {"trace_sauver", [](Sql& s) { return s.trace_sauver("mef_info", "pn"); },
       "Erreur lors de l'accès à la table 'trace' (màj 1 info): "},
      {"mef_info",
       [](Sql& s) { return apres_echec(s.mef_info(), "pn"); },
       "Problème d'accès à la table 'trace'."},
      {"id_lieu",
       [](Sql& s) { return apres_echec(s.id_lieu(1, "PARIS"), std::nullopt); },
       ""},
      {"creer_lieu", [](Sql& s) { return s.creer_lieu(1, "Paris", "PARIS").statut(); }, ""},
      {"lib_lieu",
       [](Sql& s) { return apres_echec(s.lib_lieu(1, 1), std::nullopt); },
       ""},
      {"sauver_individu",
       [](Sql& s) {
         return s.sauver_individu(1, 1, "a", "b", "M", {}, std::nullopt, {}, std::nullopt, std::nullopt, "",
                                  "");
       },
       "Problème lors de l'insertion dans la table 'individu'"},
      {"sauver_ind_unions", [](Sql& s) { return s.sauver_ind_unions(1, 1, {1, 2}); },
       "Problème lors de l'insertion dans la table 'indi_union'"},
      {"sauver_union", [](Sql& s) { return s.sauver_union(1, 1, 1, 2, {}, std::nullopt, {}); },
       "Problème lors de l'insertion dans la table 'unio'"},
      {"sauver_union_enfant", [](Sql& s) { return s.sauver_union_enfant(1, 1, 2, 1, ""); },
       "Problème lors de l'insertion dans la table 'uni_enf'"},
      {"sauver_gedcom", [](Sql& s) { return s.sauver_gedcom(1, 1, "0 HEAD"); },
       "Problème lors de l'insertion dans la table 'gedcom'"},
      {"nbr_ind",
       [](Sql& s) { return apres_echec(s.nbr_ind(1), 0L); },
       "Problème d'accès à la table 'individu' !"},
      {"nbr_liens_personne_union",
       [](Sql& s) { return apres_echec(s.nbr_liens_personne_union(1), 0L); },
       "Problème lors de l'accès à la table 'indi_union' !"},
      {"id_parents",
       [](Sql& s) { return apres_echec(s.id_parents(1, 1), std::nullopt); },
       "Problème lors de l'accès à la table 'individu' (rech parents)!"},
      {"info_pers",
       [](Sql& s) { return apres_echec(s.info_pers(1, 1), std::nullopt); },
       "Problème lors de l'accès à la table 'individu' (rech infos) !"},
      {"liste_union",
       [](Sql& s) { return apres_echec(s.liste_union(1, 1), std::vector<Id>{}); },
       "Problème lors de l'accès à la table 'indi_union' (rech liste unions) !"},
      {"info_union",
       [](Sql& s) { return apres_echec(s.info_union(1, 1), std::nullopt); },
       ""},
      {"liste_m_u",
       [](Sql& s) { return apres_echec(s.liste_m_u(1, 1), std::vector<Id>{}); },
       "Problème lors de l'accès à la table 'indi_union' (rech liste membres) !"},
      {"liste_enfants",
       [](Sql& s) { return apres_echec(s.liste_enfants(1, 1), std::vector<Id>{}); },
       "Problème lors de l'accès à la table 'uni_enf' (liste des enfants) !"},
  };
  for (const CasMessage& c : cas) {
    SCOPED_TRACE(c.operation);
    lire_console();
    const Statut statut = c.appel(*sql_);
    const std::string texte = lire_console();
    ASSERT_FALSE(statut.ok());
    EXPECT_EQ(statut.message() + "\n", texte) << "the failure carries what the console shows";
    // The message line (when there is one), then exactly one line of error text.
    const std::string debut = *c.message ? std::string(c.message) + "\n" : "";
    ASSERT_EQ(texte.substr(0, debut.size()), debut);
    const std::string erreur = texte.substr(debut.size());
    EXPECT_GT(erreur.size(), 1u);
    EXPECT_EQ(erreur.find('\n'), erreur.size() - 1) << texte;
  }
}

TEST_P(StockageErreurs, InfosBddDonneSesDeuxMessagesEtLesDefauts) {
  auto lu = sql_->infos_bdd();
  const std::string texte = lire_console();
  EXPECT_FALSE(lu.ok());
  const InfosBdd& infos = *lu;
  EXPECT_THAT(texte, testing::StartsWith("Problème d'accès à la table 'trace' (info bdd) !\n"));
  EXPECT_THAT(texte, testing::HasSubstr("\nProblème d'accès à la table 'bdd' ! (liste)\n"));
  EXPECT_EQ(infos.nbr, 0);
  EXPECT_EQ(infos.id_encours, 0);
  EXPECT_THAT(infos.liste, IsEmpty());
  EXPECT_EQ(infos.idx, 0);
}

// These two leave the message to their caller: the failure carries the
// error text, and the console stays silent.
TEST_P(StockageErreurs, SuppressionEtMigrationEchouentSansRienEcrire) {
  lire_console();
  const Statut suppression = sql_->bdd_suppr(1);
  const Statut migration = sql_->maj_0914();
  EXPECT_FALSE(suppression.ok());
  EXPECT_NE(suppression.message(), "");
  EXPECT_FALSE(migration.ok());
  EXPECT_NE(migration.message(), "");
  EXPECT_EQ(lire_console(), "");
}

ARBRIX_DEUX_DIALECTES(StockageErreurs);

}  // namespace
}  // namespace arbrix::test
