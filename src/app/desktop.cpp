/*
 * Maps a failure kind to a message box kind, and reads the viewer switch from the environment.
 */
#include "app/desktop.h"

#include <cstdlib>
#include <string_view>

namespace arbrix {

bool visionneuse_desactivee() {
  const char* valeur = std::getenv("ARBRIX_NO_VIEWER");
  // Only exactly "1" counts; "true" or "01" leave the viewer on.
  return valeur != nullptr && std::string_view(valeur) == "1";
}

Desktop::Genre genre_boite(Code code) {
  switch (code) {
    case Code::Fichier:
    case Code::Base:
      return Desktop::Genre::Erreur;
    case Code::Saisie:
    case Code::Limite:
    case Code::Interrompu:
    case Code::Avertissement:
      return Desktop::Genre::Avertissement;
    case Code::Ok:
      break;
  }
  // Code::Ok, and any value outside the cases above, gives Info.
  return Desktop::Genre::Info;
}

}  // namespace arbrix
