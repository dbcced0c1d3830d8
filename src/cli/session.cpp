#include "cli/session.h"

#include <iostream>

#include "cli/arguments.h"

namespace arbrix::cli {

namespace {

// The command's failure for a configuration that start-up refused.
Statut configuration(const Resultat<Demarrage>& demarrage) {
  if (demarrage->type_inconnu) return Statut::saisie({});
  const Statut& refus = demarrage.statut();
  return Statut::saisie(refus.titre() + "\n" + refus.message() + "\n(arbrix-cli init --help)");
}

}  // namespace

Resultat<Session> ouvrir_session() {
  Session session;
  Resultat<Demarrage> demarrage = demarrer(std::cout);
  if (!demarrage.ok()) return configuration(demarrage);
  session.demarrage = std::move(*demarrage);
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
