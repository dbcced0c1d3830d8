#include "storage/console_erreur.h"

#include <iostream>

namespace arbrix {

void signaler_erreur_bdd(std::string_view message, std::string_view erreur) {
  if (!message.empty()) std::cout << message << '\n';
  std::cout << erreur << std::endl;
}

}  // namespace arbrix
