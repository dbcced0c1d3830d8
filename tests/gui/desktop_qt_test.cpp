#include "gui/desktop_window.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <filesystem>

#include <gtest/gtest.h>

namespace arbrix {
namespace {

TEST(DesktopQt, RunsAProgramWaitsForItAndGivesItsExitStatus) {
  DesktopQt desktop;
  const auto marque = std::filesystem::temp_directory_path() / "arbrix_desktop_marque";
  std::filesystem::remove(marque);
  EXPECT_EQ(desktop.executer_et_attendre("/bin/sh", {"-c", "echo bruit; touch " +
                                                               marque.string() + "; exit 3"}),
            3);
  EXPECT_TRUE(std::filesystem::exists(marque));  // it had ended before the return
  std::filesystem::remove(marque);
  EXPECT_EQ(desktop.executer_et_attendre("/nulle/part/arbrix_suppr", {}), -1);
}

// The program ends only once the event loop has served the timer: a wait that
// blocked the loop would end with the program's exit status 1 instead.
TEST(DesktopQt, WhileAProgramRunsTheWindowsArePaintedButTakeNoInput) {
  QWidget fenetre;
  fenetre.show();
  const auto signal = std::filesystem::temp_directory_path() / "arbrix_desktop_signal";
  std::filesystem::remove(signal);
  bool desactivee_pendant = false;
  QTimer::singleShot(0, [&] {
    desactivee_pendant = !fenetre.isEnabled();
    std::ofstream(signal) << "x";
  });
  DesktopQt desktop;
  const std::string attente = "i=0; while [ ! -e '" + signal.string() +
                              "' ]; do i=$((i+1)); [ $i -gt 600 ] && exit 1; sleep 0.05; done";
  EXPECT_EQ(desktop.executer_et_attendre("/bin/sh", {"-c", attente}), 0);
  EXPECT_TRUE(desactivee_pendant);
  EXPECT_TRUE(fenetre.isEnabled());
  std::filesystem::remove(signal);
}

TEST(DesktopQt, QtsOwnTextsAndDatesAreFrench) {
  installer_traduction_qt();
  EXPECT_EQ(QLocale().language(), QLocale::French);
  EXPECT_EQ(
      QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
      "Dossier");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Ailleurs"), "Ailleurs");
}

TEST(DesktopQt, TheViewerIsOffOnlyWhenAskedWithOne) {
  const char* avant = std::getenv("ARBRIX_NO_VIEWER");
  const std::string sauve = avant != nullptr ? avant : "";
  for (const auto& [valeur, attendu] :
       {std::pair{"1", true}, {"0", false}, {"", false}, {"oui", false}}) {
    setenv("ARBRIX_NO_VIEWER", valeur, 1);
    EXPECT_EQ(visionneuse_desactivee(), attendu) << valeur;
  }
  unsetenv("ARBRIX_NO_VIEWER");
  EXPECT_FALSE(visionneuse_desactivee());
  setenv("ARBRIX_NO_VIEWER", sauve.c_str(), 1);
}

}  // namespace
}  // namespace arbrix
