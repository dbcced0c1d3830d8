#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"

namespace arbrix::cli {

namespace {

// jeux: one line per dataset.
int commande_jeux(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  if (!args.positionnels().empty() || !args.erreur().empty()) {
    return refuser(args.erreur().empty() ? "Argument inattendu (arbrix-cli jeux --help)." : args.erreur());
  }
  const Resultat<Session> session = ouvrir_session();
  if (!session.ok()) return echouer(session.statut());
  Sql& connexion = *session->connexion;

  const Id active = connexion.infos_bdd()->id_encours;
  const Resultat<std::vector<JeuDonnees>> jeux = connexion.liste_bdd();
  if (!jeux.ok()) return statut_de_sortie(jeux.code());
  if (jeux->empty()) std::cout << "Aucun jeu de données.\n";
  for (const JeuDonnees& jeu : *jeux) {
    std::cout << (jeu.id_db == active ? "* " : "  ") << jeu.id_db << "\t" << jeu.description << "\t"
              << jeu.date << "\t" << *connexion.nbr_ind(jeu.id_db) << " individus\t"
              << *connexion.nbr_liens_personne_union(jeu.id_db) << " liens individu-union";
    if (const std::string etat = decrire_etat(jeu.etat); !etat.empty()) std::cout << "\t" << etat;
    std::cout << "\n";
  }
  return kSucces;
}

}  // namespace

const InscriptionCommande kInscription({
    30,
    "jeux",
    "liste les jeux de données",
    "Utilisation : arbrix-cli jeux\n"
    "\n"
    "Liste les jeux de données, un par ligne : numéro, description, date de\n"
    "création, nombre d'individus et nombre de liens individu-union, puis, pour\n"
    "un jeu dont l'importation n'est pas allée à son terme, ce qu'il en est. Le\n"
    "jeu actif est marqué d'un « * ». Une base en lecture seule suffit.\n",
    commande_jeux,
});

}  // namespace arbrix::cli
