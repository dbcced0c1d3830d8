#include "util/fichier_remplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace arbrix {

namespace {

Statut echec_ecriture(const std::string& chemin, int erreur) {
  return Statut::echec("Impossible d'écrire le fichier " + chemin + "\n" + std::strerror(erreur));
}

// A file of its own beside `chemin` (same folder, so the rename stays on one
// file system); its name in `temporaire`. -1 with errno on failure.
int creer_temporaire(const std::string& chemin, mode_t mode, std::string& temporaire) {
  for (int essai = 0; essai < 100; ++essai) {
    temporaire = chemin + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(essai);
    int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool tout_ecrire(int fd, std::string_view octets) {
  while (!octets.empty()) {
    ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    octets.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

Statut remplacer_fichier(const std::string& chemin, std::string_view octets, mode_t mode) {
  std::string temporaire;
  int fd = creer_temporaire(chemin, mode, temporaire);
  if (fd < 0) return echec_ecriture(chemin, errno);

  bool ecrit = tout_ecrire(fd, octets) && ::fsync(fd) == 0;
  int erreur = errno;
  // close() reports the write errors that a network file system defers.
  if (::close(fd) != 0 && ecrit) {
    ecrit = false;
    erreur = errno;
  }
  if (ecrit && ::rename(temporaire.c_str(), chemin.c_str()) == 0) return {};
  if (ecrit) erreur = errno;
  ::unlink(temporaire.c_str());
  return echec_ecriture(chemin, erreur);
}

}  // namespace arbrix
