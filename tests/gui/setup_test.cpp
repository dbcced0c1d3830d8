#include "gui/setup_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <sys/stat.h>

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "environnement.h"

namespace arbrix {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Assistant : public EnvironnementGui {
 protected:
  void SetUp() override {
    EnvironnementGui::SetUp();
    setup_ = std::make_unique<arbrix::Setup>(desktop_);
    ASSERT_TRUE(setup_->init_ok());
  }
  void cliquer(const char* nom) { setup_->form().objet<QPushButton>(nom)->click(); }
  void saisir(const char* nom, const std::string& texte) {
    setup_->form().objet<QLineEdit>(nom)->setText(QString::fromStdString(texte));
  }
  std::string dernier_message() const {
    return desktop_.messages.empty() ? "" : desktop_.messages.back().titre + " | " +
                                                desktop_.messages.back().texte;
  }
  IniFile ini() const { return IniFile::lire(chemin_ini()); }

  std::unique_ptr<arbrix::Setup> setup_;
};

TEST_F(Assistant, OpensOnTheIntroductionWithSqlitePreselectedAndDefaultFolders) {
  EXPECT_EQ(setup_->ecran(), 1);
  EXPECT_TRUE(setup_->form().objet<QRadioButton>("rb_sqlite")->isChecked());
  EXPECT_EQ(setup_->form().variable("sqlite_path_ecr").toString().toStdString(),
            maison_ + "/Arbrix/Sqlite/");
  EXPECT_EQ(setup_->form().variable("pdf_path_ecr").toString().toStdString(),
            maison_ + "/Arbrix/Pdf/");
  EXPECT_EQ(setup_->form().objet<QLineEdit>("ntr_pass")->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(std::filesystem::is_directory(maison_ + "/Arbrix/config"));
  EXPECT_EQ(setup_->ini_file(), chemin_ini());
}

TEST_F(Assistant, SqliteRoadWritesTheConfigurationReadableByItsOwnerOnly) {
  cliquer("bt_suit_1");
  cliquer("bt_suit_2");
  EXPECT_EQ(setup_->ecran(), 3);
  saisir("ent_sqlite", maison_ + "/Genea");  // no final separator
  cliquer("bt_suit_3");
  EXPECT_EQ(setup_->ecran(), 5);
  EXPECT_TRUE(std::filesystem::is_directory(maison_ + "/Genea"));
  cliquer("bt_terminer");
  EXPECT_EQ(dernier_message(),
            "Initialisation terminée | L'initialisation de Arbrix est à présent terminée.");

  const IniFile lu = ini();
  EXPECT_EQ(lu.valeur("Database", "type"), "Sqlite");
  EXPECT_EQ(lu.valeur("Sqlite", "dbfile"), maison_ + "/Genea/genealogie.db");
  for (const char* cle : {"host", "database", "user", "password"}) {
    EXPECT_EQ(lu.valeur("mySql", cle), "") << cle;
  }
  EXPECT_EQ(lu.valeur("pdf", "path"), maison_ + "/Arbrix/Pdf/");
  EXPECT_FALSE(lu.a_section("Version"));
  EXPECT_TRUE(std::filesystem::is_directory(maison_ + "/Arbrix/Pdf"));
  struct stat etat {};
  ASSERT_EQ(stat(chemin_ini().c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600);
}

TEST_F(Assistant, FoldersThatCannotBeCreatedAreRefusedWithTheFailingLevel) {
  std::ofstream(maison_ + "/fichier") << "x";
  cliquer("bt_suit_1");
  cliquer("bt_suit_2");
  saisir("ent_sqlite", maison_ + "/fichier/base");
  cliquer("bt_suit_3");
  EXPECT_EQ(setup_->ecran(), 3);
  EXPECT_EQ(dernier_message(),
            "Ooops ! | Soucis avec le répertoire destiné à la base de données !\n\nVérifiez les "
            "droits d'accès ou le nom de ce répertoire : " +
                maison_ + "/fichier/base/");

  saisir("ent_sqlite", maison_ + "//base");
  cliquer("bt_suit_3");
  EXPECT_EQ(setup_->ecran(), 3);
  EXPECT_THAT(dernier_message(), testing::EndsWith("!!!Vide!!!"));

  saisir("ent_sqlite", maison_ + "/base");
  cliquer("bt_suit_3");
  saisir("ent_pdf", maison_ + "/fichier/pdf/");
  cliquer("bt_terminer");
  EXPECT_EQ(setup_->ecran(), 5);
  EXPECT_EQ(dernier_message(),
            "Oooops | Problème pour le répertoire destiné aux fichiers pdf !\nVérifiez la "
            "validité ou les droits d'accès du répertoire " +
                maison_ + "/fichier/pdf/");
  EXPECT_FALSE(std::filesystem::exists(chemin_ini()));
}

struct CasMysql {
  const char *host, *db, *user, *message;
};

TEST_F(Assistant, MysqlParametersAreCheckedInOrderThenTried) {
  static const char* const kInjoignable =
      "Impossible d'accéder à la base de données !\nVérifiez vos paramètres ou "
      "assurez-vous que\nmySql est bien disponible.";
  const CasMysql cas[] = {
      {"", "genea", "ana", "Veuillez préciser le nom du host qui héberge votre base de données !"},
      {"localhost", "", "ana", "Veuillez préciser le nom de la base de données !"},
      {"", "", "", "Veuillez préciser le nom du host qui héberge votre base de données !"},
      {"localhost", "genea", "",
       "Veuillez préciser le nom de l'utilisateur qui accédera à la base de données !"},
      // A port where no server listens.
      {"127.0.0.1:1", "genea", "ana", kInjoignable},
  };
  cliquer("bt_suit_1");
  setup_->form().objet<QRadioButton>("rb_mysql")->click();
  cliquer("bt_suit_2");
  ASSERT_EQ(setup_->ecran(), 4);
  EXPECT_EQ(setup_->type_db(), "mySql");
  for (const CasMysql& c : cas) {
    SCOPED_TRACE(c.message);
    saisir("ntr_host", c.host);
    saisir("ntr_db", c.db);
    saisir("ntr_user", c.user);
    cliquer("bt_suit_4");
    // A refused login says why under the message, in the client library's words.
    const std::string attendu = std::string("Oooops... | ") + c.message;
    if (std::string(c.message) == kInjoignable) {
      EXPECT_THAT(dernier_message(), StartsWith(attendu + "\n\nRaison : 2002 (HY000): "));
      EXPECT_THAT(dernier_message(), HasSubstr("127.0.0.1"));
    } else {
      EXPECT_EQ(dernier_message(), attendu);
    }
    EXPECT_EQ(setup_->ecran(), 4);
  }
}

// The user's case: MySQL tried and refused, then SQLite chosen instead. The
// host, user and password typed for MySQL stay out of the file.
TEST_F(Assistant, AMysqlAttemptLeavesNothingOfMysqlInAnSqliteConfiguration) {
  cliquer("bt_suit_1");
  setup_->form().objet<QRadioButton>("rb_mysql")->click();
  cliquer("bt_suit_2");
  saisir("ntr_host", "127.0.0.1:1");
  saisir("ntr_db", "base_essayee");
  saisir("ntr_user", "utilisateur_essaye");
  saisir("ntr_pass", "mot_de_passe_essaye");
  cliquer("bt_suit_4");
  ASSERT_EQ(setup_->ecran(), 4);
  cliquer("bt_prec_4");
  setup_->form().objet<QRadioButton>("rb_sqlite")->click();
  cliquer("bt_suit_2");
  cliquer("bt_suit_3");
  cliquer("bt_terminer");
  ASSERT_TRUE(std::filesystem::exists(chemin_ini()));

  const IniFile lu = ini();
  EXPECT_EQ(lu.valeur("Database", "type"), "Sqlite");
  for (const char* cle : {"host", "database", "user", "password"}) {
    EXPECT_EQ(lu.valeur("mySql", cle), "") << cle;
  }
  std::ifstream fichier(chemin_ini());
  const std::string texte((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  for (const char* saisi : {"127.0.0.1", "base_essayee", "utilisateur_essaye", "mot_de_passe_essaye"}) {
    EXPECT_EQ(texte.find(saisi), std::string::npos) << saisi;
  }
}

TEST_F(Assistant, BackButtonsAndAChangeOfMindBackToSqlite) {
  cliquer("bt_suit_1");
  setup_->form().objet<QRadioButton>("rb_mysql")->click();
  cliquer("bt_suit_2");
  EXPECT_EQ(setup_->ecran(), 4);
  cliquer("bt_prec_4");
  EXPECT_EQ(setup_->ecran(), 2);
  setup_->form().objet<QRadioButton>("rb_sqlite")->click();
  cliquer("bt_suit_2");
  EXPECT_EQ(setup_->ecran(), 3);
  cliquer("bt_prec_3");
  EXPECT_EQ(setup_->ecran(), 2);
  cliquer("bt_suit_2");
  cliquer("bt_suit_3");
  EXPECT_EQ(setup_->ecran(), 5);
  cliquer("bt_prec_5");
  EXPECT_EQ(setup_->ecran(), 3);
  cliquer("bt_suit_3");
  cliquer("bt_terminer");
  EXPECT_EQ(setup_->type_db(), "Sqlite");
  EXPECT_EQ(ini().valeur("Database", "type"), "Sqlite");
  EXPECT_EQ(ini().valeur("Sqlite", "dbfile"), maison_ + "/Arbrix/Sqlite/genealogie.db");
}

// Enter goes on from the screen shown, whatever button had the focus on the
// screen before; a screen with an entry opens with the focus in it.
TEST_F(Assistant, EnterGoesOnFromTheScreenShown) {
  QWidget* fenetre = setup_->form().racine();
  ASSERT_TRUE(montrer_active(fenetre));
  QTest::keyClick(fenetre, Qt::Key_Return);
  EXPECT_EQ(setup_->ecran(), 2);
  QTest::keyClick(fenetre, Qt::Key_Enter);
  EXPECT_EQ(setup_->ecran(), 3);
  auto* entree = setup_->form().objet<QLineEdit>("ent_sqlite");
  EXPECT_EQ(QApplication::focusWidget(), entree);
  QTest::keyClicks(entree, QString::fromStdString(maison_ + "/Genea"));  // replaces the proposal
  QTest::keyClick(entree, Qt::Key_Return);
  EXPECT_EQ(setup_->ecran(), 5);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dernier_message(),
            "Initialisation terminée | L'initialisation de Arbrix est à présent terminée.");
  EXPECT_EQ(ini().valeur("Sqlite", "dbfile"), maison_ + "/Genea/genealogie.db");
}

TEST_F(Assistant, EnterOnAFocusedButtonClicksThatButton) {
  QWidget* fenetre = setup_->form().racine();
  ASSERT_TRUE(montrer_active(fenetre));
  auto* abandon = setup_->form().objet<QPushButton>("bt_stop_1");
  abandon->setFocus();
  QTest::keyClick(abandon, Qt::Key_Return);
  EXPECT_TRUE(fenetre->isHidden());
  EXPECT_EQ(setup_->ecran(), 1);
  EXPECT_FALSE(std::filesystem::exists(chemin_ini()));
}

TEST_F(Assistant, StopWritesNothing) {
  cliquer("bt_suit_1");
  cliquer("bt_stop_2");
  EXPECT_FALSE(std::filesystem::exists(chemin_ini()));
  EXPECT_TRUE(desktop_.messages.empty());
}

TEST(AssistantSansDossier, AConfigurationFolderThatCannotBeCreatedStopsTheWizard) {
  DesktopEnregistreur desktop;
  setenv("ARBRIX_CONFIG", "/proc/arbrix/config/arbrix.ini", 1);
  arbrix::Setup setup(desktop);
  EXPECT_FALSE(setup.init_ok());
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].titre, "Ooops");
  EXPECT_THAT(desktop.messages[0].texte,
              StartsWith("Impossible de poursuivre...\nIl y a un problème de droit d'accès"));
  EXPECT_THAT(desktop.messages[0].texte, testing::EndsWith("/proc/arbrix/"));
  setup.run();  // returns at once
  unsetenv("ARBRIX_CONFIG");
}

}  // namespace
}  // namespace arbrix
