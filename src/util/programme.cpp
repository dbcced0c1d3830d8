#include "util/programme.h"

#include <filesystem>

namespace arbrix {

std::string dossier_du_programme() {
  std::error_code ec;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  return programme.parent_path().string() + "/";
}

}  // namespace arbrix
