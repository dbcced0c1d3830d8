#include "storage/console_erreur.h"

namespace arbrix {

std::string signaler_erreur_bdd(std::ostream& console, std::string_view message,
                                std::string_view erreur) {
  std::string texte;
  if (!message.empty()) texte.append(message).append("\n");
  texte.append(erreur);
  console << texte << '\n' << std::flush;
  return texte;
}

}  // namespace arbrix
