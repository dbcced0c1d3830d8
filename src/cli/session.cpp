#include "cli/session.h"

#include <iostream>
#include <sstream>

#include "cli/arguments.h"
#include "util/texte.h"

namespace arbrix::cli {

namespace {

// The command's failure for a configuration that start-up refused.
Statut configuration(const Resultat<Demarrage>& demarrage) {
  if (demarrage->type_inconnu) return Statut::saisie({});
  const Statut& refus = demarrage.statut();
  return Statut::saisie(refus.titre() + "\n" + refus.message() + "\n(arbrix-cli init --help)");
}

// Where the store writes its failures: nowhere. Each command tells a failure
// in its own words, with the store's text (echec_base); the store's notices
// still go to standard error.
std::ostream& sans_echo() {
  static std::ostream rien(nullptr);
  return rien;
}

// The update to 0.914, its failure said in French before the store's or the
// file's own text.
void mettre_a_jour(Session& session) {
  std::ostringstream echec;
  mettre_a_jour_0914(session.demarrage, *session.connexion, echec);
  if (const std::string texte(rogner(echec.str())); !texte.empty()) {
    std::cerr << "La mise à jour de la base de données en version 0.914 n'a pas abouti : " << texte << "\n";
  }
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
  Resultat<std::unique_ptr<Sql>> ouverture =
      ouvrir_magasin(session.demarrage.prm, std::cerr, &sans_echo());
  if (!ouverture.ok()) return ouverture.statut();
  session.connexion = std::move(*ouverture);
  mettre_a_jour(session);
  return session;
}

Resultat<SessionJeu> ouvrir_jeu_actif() {
  Resultat<Session> session = ouvrir_session();
  if (!session.ok()) return session.statut();
  const Resultat<InfosBdd> infos = session->connexion->infos_bdd();
  if (!infos.ok()) return echec_base(infos.statut(), kMsgJeuActifIllisible);
  if (infos->id_encours == 0) return Statut::saisie(kMsgAucunJeuActif);
  return SessionJeu{std::move(*session), infos->id_encours};
}


}  // namespace arbrix::cli
