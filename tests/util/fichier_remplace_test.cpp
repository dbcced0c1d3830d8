#include "util/fichier_remplace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "dossier_temporaire.h"

namespace arbrix {
namespace {

namespace fs = std::filesystem;

// Files larger than `octets` cannot be written for the life of the object:
// write() then fails with EFBIG, as it fails with ENOSPC on a full disk.
class LimiteTailleFichiers {
 public:
  explicit LimiteTailleFichiers(rlim_t octets) {
    ancien_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &ancienne_);
    rlimit limite = ancienne_;
    limite.rlim_cur = octets;
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteTailleFichiers() {
    ::setrlimit(RLIMIT_FSIZE, &ancienne_);
    std::signal(SIGXFSZ, ancien_signal_);
  }

 private:
  rlimit ancienne_{};
  void (*ancien_signal_)(int);
};

// The process's umask for the life of the object.
class Umask {
 public:
  explicit Umask(mode_t masque) : ancien_(::umask(masque)) {}
  ~Umask() { ::umask(ancien_); }

 private:
  mode_t ancien_;
};

size_t nombre_de_fichiers(const std::string& dossier) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
}

mode_t droits(const std::string& chemin) {
  struct stat st {};
  ::stat(chemin.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(RemplacerFichier, WritesOrReplacesWithTheModeLessTheUmask) {
  struct {
    bool existait;
    mode_t mode, umask, attendu;
  } table[] = {
      {false, 0666, 022, 0644},
      {true, 0666, 022, 0644},
      {true, 0600, 0, 0600},
      {false, 0666, 077, 0600},
  };
  for (const auto& c : table) {
    test::DossierTest dossier;
    const std::string chemin = dossier / "sortie.bin";
    if (c.existait) test::ecrire(chemin, "ancien contenu, plus long que le nouveau");
    Umask umask(c.umask);
    ASSERT_TRUE(remplacer_fichier(chemin, std::string("nouveau\0contenu", 15), c.mode).ok());
    EXPECT_EQ(test::lire(chemin), std::string("nouveau\0contenu", 15));
    EXPECT_EQ(droits(chemin), c.attendu) << std::oct << c.mode << " " << c.umask;
    EXPECT_EQ(nombre_de_fichiers(dossier.chemin()), 1u) << "no temporary file left";
  }
}

TEST(RemplacerFichier, AFailureLeavesTheFormerContentAndNoTemporaryFile) {
  test::DossierTest dossier;
  const std::string existant = dossier / "existant.bin";
  test::ecrire(existant, "ancien contenu");
  test::ecrire(dossier / "fichier", "un fichier, pas un dossier");
  struct {
    std::string chemin;
    int erreur;
    bool disque_plein;
  } table[] = {
      {dossier / "absent/sortie.bin", ENOENT, false},
      {dossier / "fichier/sortie.bin", ENOTDIR, false},
      {existant, EFBIG, true},
      {dossier / "nouveau.bin", EFBIG, true},
  };
  const std::string octets(100000, 'x');
  for (const auto& c : table) {
    Statut ecrit = [&] {
      if (!c.disque_plein) return remplacer_fichier(c.chemin, octets, 0644);
      LimiteTailleFichiers limite(4096);
      return remplacer_fichier(c.chemin, octets, 0644);
    }();
    EXPECT_FALSE(ecrit.ok()) << c.chemin;
    EXPECT_EQ(ecrit.message(), "Impossible d'écrire le fichier " + c.chemin + "\n" + std::strerror(c.erreur));
    EXPECT_EQ(test::lire(existant), "ancien contenu");
    EXPECT_EQ(nombre_de_fichiers(dossier.chemin()), 2u) << c.chemin;
  }
}

}  // namespace
}  // namespace arbrix
