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
  if (!session.demarrage.ecriture_version.ok()) {
    std::cerr << session.demarrage.ecriture_version.message() << "\n";
  }
  Resultat<std::unique_ptr<Sql>> ouverture = ouvrir_magasin(session.demarrage.prm, std::cerr);
  if (!ouverture.ok()) {
    std::cerr << ouverture.message() << "\n";
    return kBaseInaccessible;
  }
  session.connexion = std::move(*ouverture);
  mettre_a_jour_0914(session.demarrage, *session.connexion, std::cerr);
  return kSucces;
}

int ouvrir_jeu_actif(Session& session, Id& id_db) {
  if (int statut = ouvrir_session(session)) return statut;
  const Resultat<InfosBdd> infos = session.connexion->infos_bdd();
  if (!infos.ok()) return kBaseInaccessible;
  if (infos->id_encours == 0) return refuser(kMsgAucunJeuActif);
  id_db = infos->id_encours;
  return kSucces;
}

}  // namespace arbrix::cli
