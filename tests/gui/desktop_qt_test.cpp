#include "gui/desktop_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace arbrix {
namespace {

// Starts a program and serves the application's event loop until its end
// has been told; gives its exit status (-2 when the end never came).
int executer(Desktop& desktop, const std::string& programme, const std::vector<std::string>& arguments) {
  std::optional<int> statut;
  desktop.lancer(programme, arguments, [&statut](int s) { statut = s; });
  QDeadlineTimer garde(60000);
  while (!statut && !garde.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return statut.value_or(-2);
}

TEST(DesktopQt, RunsAProgramWaitsForItAndGivesItsExitStatus) {
  DesktopQt desktop;
  const auto marque = std::filesystem::temp_directory_path() / "arbrix_desktop_marque";
  std::filesystem::remove(marque);
  EXPECT_EQ(executer(desktop, "/bin/sh", {"-c", "echo bruit; touch " + marque.string() + "; exit 3"}),
            3);
  EXPECT_TRUE(std::filesystem::exists(marque));  // it had ended before the return
  std::filesystem::remove(marque);
  EXPECT_EQ(executer(desktop, "/nulle/part/arbrix_suppr", {}), -1);
}

// The end of a program comes later, from the event loop: lancer returns first.
TEST(DesktopQt, LancerReturnsBeforeTheProgramEnds) {
  DesktopQt desktop;
  bool fini = false;
  desktop.lancer("/bin/sh", {"-c", "sleep 0.2"}, [&fini](int) { fini = true; });
  EXPECT_FALSE(fini);
  QDeadlineTimer garde(60000);
  while (!fini && !garde.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(fini);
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
  EXPECT_EQ(executer(desktop, "/bin/sh", {"-c", attente}), 0);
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

// A folder put alone on the PATH, holding a stand-in for xdg-mime that
// writes its arguments to `arguments` and answers `script`'s way; PATH and
// ARBRIX_NO_VIEWER are given back at the end.
class XdgMimeFactice {
 public:
  XdgMimeFactice() {
    char modele[] = "/tmp/arbrix_xdg_XXXXXX";
    dossier_ = mkdtemp(modele);
    const char* path = std::getenv("PATH");
    path_ = path != nullptr ? path : "";
    const char* sans = std::getenv("ARBRIX_NO_VIEWER");
    sans_visionneuse_ = sans != nullptr ? std::optional<std::string>(sans) : std::nullopt;
    setenv("PATH", dossier_.c_str(), 1);
  }
  ~XdgMimeFactice() {
    setenv("PATH", path_.c_str(), 1);
    if (sans_visionneuse_) setenv("ARBRIX_NO_VIEWER", sans_visionneuse_->c_str(), 1);
    std::filesystem::remove_all(dossier_);
  }
  // `corps`: shell lines after the arguments are written; nullopt: no xdg-mime.
  void repondre(const std::optional<std::string>& corps) {
    std::filesystem::remove(dossier_ + "/xdg-mime");
    std::filesystem::remove(arguments());
    if (!corps) return;
    std::ofstream(dossier_ + "/xdg-mime") << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> " << arguments() << "\n" << *corps << "\n";
    std::filesystem::permissions(dossier_ + "/xdg-mime", std::filesystem::perms::owner_all);
  }
  std::string arguments() const { return dossier_ + "/arguments"; }
  std::string lus() const {
    std::ifstream f(arguments());
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  const std::string& dossier() const { return dossier_; }

 private:
  std::string dossier_, path_;
  std::optional<std::string> sans_visionneuse_;
};

TEST(DesktopQt, TheDefaultApplicationIsTheOneXdgMimeNames) {
  XdgMimeFactice xdg;
  const struct {
    std::optional<std::string> corps;
    std::optional<bool> attendu;
  } cas[] = {
      {"echo org.gnome.Evince.desktop", true},
      {"echo", false},
      {"echo '  '", false},
      {"echo 'xdg-mime: no method available' >&2; exit 4", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cas) {
    xdg.repondre(c.corps);
    EXPECT_EQ(application_par_defaut("application/pdf"), c.attendu) << c.corps.value_or("(none)");
    if (c.corps) {
      EXPECT_EQ(xdg.lus(), "query default application/pdf\n");
    }
  }
}

// Without an application for its type, or with ARBRIX_NO_VIEWER=1, a file
// or a folder is not taken, and the window is told so.
TEST(DesktopQt, NothingTakesAFileOrAFolderWithoutAnApplication) {
  XdgMimeFactice xdg;
  DesktopQt desktop;
  const std::string pdf = xdg.dossier() + "/Ascendance.pdf";
  std::ofstream(pdf) << "%PDF-1.4\n";
  xdg.repondre("echo");
  unsetenv("ARBRIX_NO_VIEWER");
  EXPECT_FALSE(desktop.ouvrir_fichier(pdf));
  EXPECT_FALSE(desktop.ouvrir_dossier(xdg.dossier()));
  EXPECT_EQ(xdg.lus(), "query default application/pdf\nquery default inode/directory\n");

  xdg.repondre("echo org.gnome.Evince.desktop");
  setenv("ARBRIX_NO_VIEWER", "1", 1);
  EXPECT_FALSE(desktop.ouvrir_fichier(pdf));
  EXPECT_FALSE(desktop.ouvrir_dossier(xdg.dossier()));
  EXPECT_EQ(xdg.lus(), "") << "nothing asked, nothing started";
}

}  // namespace
}  // namespace arbrix
