#include "cli/session.h"

#include <iostream>

#include "cli/arguments.h"

namespace arbrix::cli {

int ouvrir_session(Session& session) {
  session.demarrage = demarrer(std::cout);
  switch (session.demarrage.etat) {
    case Demarrage::Etat::SansDatabase:
      std::cerr << session.demarrage.titre << "\n" << session.demarrage.texte << "\n"
                << "(arbrix-cli init --help)\n";
      return kSaisieInvalide;
    case Demarrage::Etat::TypeInconnu:
      return kSaisieInvalide;
    case Demarrage::Etat::Ok:
      break;
  }
  if (!session.demarrage.erreur_ecriture.empty()) {
    std::cerr << session.demarrage.erreur_ecriture << "\n";
  }
  session.connexion = creer_sql(session.demarrage.dialecte);
  const std::string ouverture = session.connexion->db_init(session.demarrage.prm);
  if (ouverture != "ok") {
    std::cerr << ouverture << "\n";
    return kBaseInaccessible;
  }
  mettre_a_jour_0914(session.demarrage, *session.connexion, std::cerr);
  return kSucces;
}

}  // namespace arbrix::cli
