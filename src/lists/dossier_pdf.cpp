#include "lists/dossier_pdf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace arbrix {

std::string chemin_dans(const std::string& dossier, const std::string& nom) {
  if (dossier.empty() || dossier.back() == '/' || dossier.back() == '\\') return dossier + nom;
  return dossier + "/" + nom;
}

bool fichier_dispo(const std::string& chemin) {
  // O_WRONLY without O_TRUNC: the previous list stays until the new one is
  // saved over it; O_EXCL tells a file created here from one already there.
  int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    return ::unlink(chemin.c_str()) == 0;
  }
  if (errno != EEXIST) return false;
  fd = ::open(chemin.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

}  // namespace arbrix
