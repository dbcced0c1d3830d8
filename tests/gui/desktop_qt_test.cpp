#include "app/desktop_window.h"

#include <cstdlib>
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
