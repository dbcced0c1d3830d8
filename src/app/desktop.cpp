#include "app/desktop.h"

#include <cstdlib>
#include <string_view>

namespace arbrix {

bool visionneuse_desactivee() {
  const char* valeur = std::getenv("ARBRIX_NO_VIEWER");
  return valeur != nullptr && std::string_view(valeur) == "1";
}

}  // namespace arbrix
