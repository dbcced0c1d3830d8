// The MySQL store when the server drops the connection in the middle of a
// session.
#include <gmock/gmock.h>

#include "magasin_test.h"
#include "storage/connexion_mysql.h"
#include "storage/sql_mysql.h"

namespace arbrix::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class MysqlRobustesse : public Stockage {
 protected:
  // Ends, from another session, every session of the server on this test's
  // database (as a server restart or its idle timeout would).
  void couper_les_connexions() {
    auto sessions = magasin_->lignes(
        "SELECT ID FROM information_schema.PROCESSLIST WHERE DB = ? AND ID <> CONNECTION_ID()",
        {magasin_->prm().database});
    ASSERT_FALSE(sessions.empty());
    for (const Ligne& s : sessions) {
      ASSERT_EQ(magasin_->executer("KILL CONNECTION " + texte_de(s[0])), "");
    }
  }
};

// A session that the server ended (restart, idle timeout) is replaced at the
// next statement, with its prepared statements made again: nothing is lost,
// nothing is written on the console.
TEST_P(MysqlRobustesse, SessionPerdueRemplaceeALaRequeteSuivante) {
  EXPECT_TRUE(sql_->sauver_new_db(1, "jeu", "2024-01-01 00:00:00", true).ok());
  EXPECT_TRUE(personne(1, 1).ok());
  EXPECT_EQ(*sql_->nbr_ind(1), 1);
  couper_les_connexions();
  lire_console();
  EXPECT_EQ(*sql_->nbr_ind(1), 1);
  couper_les_connexions();
  EXPECT_TRUE(personne(1, 2).ok());
  EXPECT_EQ(*sql_->nbr_ind(1), 2);
  EXPECT_EQ(sql_->infos_bdd()->descr, "jeu");
  EXPECT_EQ(lire_console(), "");
}

// When no new session can be opened, the operation gives its message, the
// error of the lost session and its default; never the password.
TEST_P(MysqlRobustesse, SessionPerdueSansRetour) {
  EXPECT_TRUE(sql_->sauver_new_db(1, "jeu", "2024-01-01 00:00:00", true).ok());
  couper_les_connexions();
  ASSERT_EQ(magasin_->executer("DROP DATABASE `" + magasin_->prm().database + "`"), "");
  lire_console();
  auto nombre = sql_->nbr_ind(1);
  auto nouvel_id = sql_->nouvel_id_bdd();
  EXPECT_FALSE(nombre.ok());
  EXPECT_EQ(*nombre, 0);
  EXPECT_FALSE(nouvel_id.ok());
  EXPECT_EQ(*nouvel_id, 0);
  const std::string sortie = lire_console();
  EXPECT_THAT(sortie, StartsWith("Problème d'accès à la table 'individu' !\n20"));
  EXPECT_THAT(sortie, HasSubstr("\nProblème d'accès à la table 'bdd'\n"));
  EXPECT_THAT(sortie, Not(HasSubstr(magasin_->prm().password)));
}

INSTANTIATE_TEST_SUITE_P(Mysql, MysqlRobustesse, testing::Values(Dialecte::MySql), nom_dialecte);

}  // namespace
}  // namespace arbrix::test
