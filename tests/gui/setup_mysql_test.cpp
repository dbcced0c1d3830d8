// The wizard's MySQL road against the throwaway MariaDB server that
// scripts/test.sh starts (ARBRIX_TEST_MYSQL_*); skipped without it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <sstream>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/accueil.h"
#include "gui/lancement_window.h"
#include "environnement.h"

namespace arbrix {
namespace {

std::string env(const char* nom) {
  const char* v = std::getenv(nom);
  return v != nullptr ? v : "";
}

class AssistantMysql : public EnvironnementGui {
 protected:
  void SetUp() override {
    if (env("ARBRIX_TEST_MYSQL_HOST").empty()) GTEST_SKIP() << "pas de serveur MariaDB de test";
    EnvironnementGui::SetUp();
  }
};

TEST_F(AssistantMysql, AWrongPasswordIsRefusedTheRightOneLeadsToAWorkingMainWindow) {
  const std::string base = "arbrix_gui_" + std::to_string(::getpid());
  // The wizard runs inside lancer_arbrix; the test plays the user once its loop runs.
  QTimer::singleShot(0, [base] {
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
      if (fenetre->objectName() != "toplevel1" || fenetre->isHidden()) continue;
      auto clic = [fenetre](const char* nom) { fenetre->findChild<QPushButton*>(nom)->click(); };
      clic("bt_suit_1");
      fenetre->findChild<QRadioButton*>("rb_mysql")->click();
      clic("bt_suit_2");
      auto texte = [fenetre](const char* nom, const std::string& valeur) {
        fenetre->findChild<QLineEdit*>(nom)->setText(QString::fromStdString(valeur));
      };
      texte("ntr_host", env("ARBRIX_TEST_MYSQL_HOST"));
      texte("ntr_db", base);
      texte("ntr_user", env("ARBRIX_TEST_MYSQL_USER"));
      texte("ntr_pass", env("ARBRIX_TEST_MYSQL_PASSWORD") + "x");
      clic("bt_suit_4");
      texte("ntr_pass", env("ARBRIX_TEST_MYSQL_PASSWORD"));
      clic("bt_suit_4");
      clic("bt_terminer");
    }
  });
  std::ostringstream console;
  auto fenetre = lancer_arbrix(desktop_, console);
  ASSERT_NE(fenetre, nullptr);

  ASSERT_EQ(desktop_.messages.size(), 2u);
  EXPECT_EQ(desktop_.messages[0].titre, "Oooops...");
  // The server's own reason follows: a refused password, with its number.
  EXPECT_THAT(desktop_.messages[0].texte,
              testing::StartsWith("Impossible d'accéder à la base de données !\nVérifiez vos "
                                  "paramètres ou assurez-vous que\nmySql est bien disponible."
                                  "\n\nRaison : 1045 (28000): Access denied for user"));
  EXPECT_EQ(desktop_.messages[0].texte.find(env("ARBRIX_TEST_MYSQL_PASSWORD") + "x"),
            std::string::npos);
  EXPECT_EQ(desktop_.messages[1].titre, "Initialisation terminée");

  const IniFile ini = IniFile::lire(chemin_ini());
  EXPECT_EQ(ini.valeur("Database", "type"), "mySql");
  EXPECT_EQ(ini.valeur("Sqlite", "dbfile"), "genealogie.db");
  EXPECT_EQ(ini.valeur("mySql", "host"), env("ARBRIX_TEST_MYSQL_HOST"));
  EXPECT_EQ(ini.valeur("mySql", "database"), base);
  EXPECT_EQ(ini.valeur("mySql", "user"), env("ARBRIX_TEST_MYSQL_USER"));
  EXPECT_EQ(ini.valeur("mySql", "password"), env("ARBRIX_TEST_MYSQL_PASSWORD"));
  EXPECT_EQ(ini.valeur("Version", "version"), "0.914");

  // The main window's first connection created the database.
  EXPECT_FALSE(fenetre->err_bdb());
  EXPECT_EQ(fenetre->form().objet<QLabel>("message1")->text().toStdString(), message_accueil(0));
  // The password never reaches the console.
  EXPECT_EQ(console.str().find(env("ARBRIX_TEST_MYSQL_PASSWORD")), std::string::npos);
}

}  // namespace
}  // namespace arbrix
