#include "gui/lancement_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "environnement.h"

namespace arbrix {
namespace {

// Clicks through the wizard once its event loop runs.
void parcourir_assistant(const std::vector<const char*>& boutons) {
  QTimer::singleShot(0, [boutons] {
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
      if (fenetre->objectName() != "toplevel1" || fenetre->isHidden()) continue;
      for (const char* nom : boutons) fenetre->findChild<QPushButton*>(nom)->click();
    }
  });
}

class Lancement : public EnvironnementGui {};

TEST_F(Lancement, FirstStartRunsTheWizardThenOpensTheMainWindowAndUpdatesTheStore) {
  parcourir_assistant({"bt_suit_1", "bt_suit_2", "bt_suit_3", "bt_terminer"});
  std::ostringstream console;
  auto fenetre = lancer_arbrix(desktop_, console);
  ASSERT_NE(fenetre, nullptr);
  EXPECT_FALSE(fenetre->err_bdb());
  EXPECT_EQ(fenetre->form().objet<QLabel>("message1")->text().toStdString(),
            "Aucune Base de Données n'a encore été importée...\n\nCommencez par importer un "
            "fichier GEDCOM au moyen du bouton ci-dessous.");
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].titre, "Initialisation terminée");

  // The file of a first start: the wizard's sections, then Version raised to 0.914.
  const IniFile ini = IniFile::lire(chemin_ini());
  std::vector<std::string> sections;
  for (const auto& s : ini.sections()) sections.push_back(s.nom);
  EXPECT_THAT(sections, testing::ElementsAre("Database", "Sqlite", "mySql", "pdf", "Version"));
  EXPECT_EQ(ini.valeur("Sqlite", "dbfile"), maison_ + "/Arbrix/Sqlite/genealogie.db");
  EXPECT_EQ(ini.valeur("Version", "version"), "0.914");
  EXPECT_TRUE(std::filesystem::exists(maison_ + "/Arbrix/Sqlite/genealogie.db"));
  EXPECT_EQ(console.str(), "");
}

TEST_F(Lancement, AnAbandonedWizardEndsWithTheMissingFileMessage) {
  parcourir_assistant({"bt_suit_1", "bt_stop_2"});
  std::ostringstream console;
  EXPECT_EQ(lancer_arbrix(desktop_, console), nullptr);
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].titre, "Fichier .ini !!!!");
  EXPECT_EQ(desktop_.messages[0].texte,
            "Le fichier arbrix.ini est absent !\nVeuillez effectuer la procédure de "
            "configuration.");
}

TEST_F(Lancement, AnUnsupportedTypeEndsWithTwoConsoleLinesAndNoWindow) {
  IniFile ini;
  ini.fixer("Database", "type", "sqlite");
  std::filesystem::create_directories(maison_ + "/Arbrix/config");
  ASSERT_TRUE(ini.ecrire(chemin_ini()).ok());
  std::ostringstream console;
  EXPECT_EQ(lancer_arbrix(desktop_, console), nullptr);
  EXPECT_TRUE(desktop_.messages.empty());
  EXPECT_EQ(console.str(),
            "\nLe type de base de données 'sqlite' n'est pas pris en charge !\n"
            "Liste des types de base de données actuellement pris en charge : mySql Sqlite\n");
}

TEST_F(Lancement, AStoreThatCannotBeReachedLeavesTheVersionForTheNextStart) {
  IniFile ini;
  ini.fixer("Database", "type", "Sqlite");
  ini.fixer("Sqlite", "dbfile", maison_ + "/absent/dossier/genealogie.db");
  std::filesystem::create_directories(maison_ + "/Arbrix/config");
  ASSERT_TRUE(ini.ecrire(chemin_ini()).ok());
  std::ostringstream console;
  auto fenetre = lancer_arbrix(desktop_, console);
  ASSERT_NE(fenetre, nullptr);
  EXPECT_TRUE(fenetre->err_bdb());
  EXPECT_EQ(IniFile::lire(chemin_ini()).valeur("Version", "version"), "0.913");
}

}  // namespace
}  // namespace arbrix
