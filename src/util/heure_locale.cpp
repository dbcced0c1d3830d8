#include "util/heure_locale.h"

namespace arbrix {

std::tm heure_locale() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  return local;
}

std::string heure_locale_formatee(const char* format) {
  const std::tm local = heure_locale();
  char texte[64];
  const std::size_t n = std::strftime(texte, sizeof texte, format, &local);
  return std::string(texte, n);
}

}  // namespace arbrix
