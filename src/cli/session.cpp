#include "cli/session.h"

#include <iostream>

#include "cli/arguments.h"

namespace arbrix::cli {

namespace {

// The configuration's failure, or success when start-up may go on.
Statut configuration(const Demarrage& demarrage) {
  switch (demarrage.etat) {
    case Demarrage::Etat::SansDatabase:
      return Statut::saisie(demarrage.titre + "\n" + demarrage.texte + "\n(arbrix-cli init --help)");
    case Demarrage::Etat::TypeInconnu:
      return Statut::saisie({});
    case Demarrage::Etat::Ok:
      break;
  }
  return {};
}

}  // namespace

Resultat<Session> ouvrir_session() {
  Session session;
  session.demarrage = demarrer(std::cout);
  if (Statut config = configuration(session.demarrage); !config.ok()) return config;
  if (!session.demarrage.ecriture_version.ok()) {
    std::cerr << session.demarrage.ecriture_version.message() << "\n";
  }
  Resultat<std::unique_ptr<Sql>> ouverture = ouvrir_magasin(session.demarrage.prm, std::cerr);
  if (!ouverture.ok()) return ouverture.statut();
  session.connexion = std::move(*ouverture);
  mettre_a_jour_0914(session.demarrage, *session.connexion, std::cerr);
  return session;
}

Resultat<SessionJeu> ouvrir_jeu_actif() {
  Resultat<Session> session = ouvrir_session();
  if (!session.ok()) return session.statut();
  const Resultat<InfosBdd> infos = session->connexion->infos_bdd();
  if (!infos.ok()) return Statut::echec(infos.code(), {}).avec_numero(infos.statut().numero());
  if (infos->id_encours == 0) return Statut::saisie(kMsgAucunJeuActif);
  return SessionJeu{std::move(*session), infos->id_encours};
}


}  // namespace arbrix::cli
