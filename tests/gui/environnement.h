#ifndef ARBRIX_TESTS_GUI_ENVIRONNEMENT_H_
#define ARBRIX_TESTS_GUI_ENVIRONNEMENT_H_

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "desktop_enregistreur.h"
#include "storage/sql.h"
#include "util/ini_file.h"

namespace arbrix {

// Each test gets its own home folder (HOME and ARBRIX_CONFIG point into it)
// and a recording Desktop.
class EnvironnementGui : public testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/arbrix_gui_XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    maison_ = modele;
    setenv("HOME", maison_.c_str(), 1);
    setenv("ARBRIX_CONFIG", chemin_ini().c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(maison_, ec);
  }

  std::string chemin_ini() const { return maison_ + "/Arbrix/config/arbrix.ini"; }
  std::string chemin_db() const { return maison_ + "/genealogie.db"; }

  ParamsConnexion prm() const {
    ParamsConnexion p;
    p.dialecte = Dialecte::Sqlite;
    p.dbfile = chemin_db();
    return p;
  }

  // A complete SQLite configuration, as left by the wizard and a first start.
  void ecrire_config() const {
    IniFile ini;
    ini.fixer("Database", "type", "Sqlite");
    ini.fixer("Sqlite", "dbfile", chemin_db());
    ini.fixer("pdf", "path", maison_ + "/");
    ini.fixer("Version", "version", "0.914");
    std::filesystem::create_directories(maison_ + "/Arbrix/config");
    ASSERT_TRUE(ini.ecrire(chemin_ini()).ok());
  }

  // A connection of the test's own to the store.
  std::unique_ptr<Sql> connexion() const {
    auto c = creer_sql(Dialecte::Sqlite);
    EXPECT_TRUE(c->db_init(prm()).ok());
    return c;
  }

  // Datasets 1..n, "Jeu 1".., created 2026-01-0i; the first is active.
  void creer_jeux(int n) const {
    auto c = connexion();
    for (int i = 1; i <= n; ++i) {
      EXPECT_TRUE(c->sauver_new_db(i, "Jeu " + std::to_string(i),
                       "2026-01-0" + std::to_string(i) + " 10:00:00", i == 1).ok());
    }
    c->db_close();
  }

  // Serves the event loop until `fait` holds (or a generous guard runs out).
  static bool attendre(const std::function<bool()>& fait, int limite_ms = 120000) {
    QDeadlineTimer garde(limite_ms);
    while (!fait()) {
      if (garde.hasExpired()) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(2);
    }
    return true;
  }

  // Shows a window and makes it the active one, as keyboard tests need.
  static bool montrer_active(QWidget* fenetre) {
    fenetre->show();
    fenetre->activateWindow();
    return QTest::qWaitForWindowActive(fenetre);
  }

  std::string maison_;
  DesktopEnregistreur desktop_;
};

}  // namespace arbrix

#endif  // ARBRIX_TESTS_GUI_ENVIRONNEMENT_H_
