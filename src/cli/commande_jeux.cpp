#include <iostream>

#include "cli/aide.h"
#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"

namespace arbrix::cli {

int commande_jeux(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  if (args.drapeau("--help")) {
    std::cout << kAideJeux;
    return kSucces;
  }
  if (!args.positionnels().empty() || !args.erreur().empty()) {
    return refuser(args.erreur().empty() ? "Argument inattendu (arbrix-cli jeux --help)." : args.erreur());
  }
  Session session;
  if (int statut = ouvrir_session(session)) return statut;
  Sql& connexion = *session.connexion;

  const Id active = connexion.infos_bdd().id_encours;
  const std::vector<JeuDonnees> jeux = connexion.liste_bdd();
  if (jeux.empty()) std::cout << "Aucun jeu de données.\n";
  for (const JeuDonnees& jeu : jeux) {
    std::cout << (jeu.id_db == active ? "* " : "  ") << jeu.id_db << "\t" << jeu.description << "\t"
              << jeu.date << "\t" << connexion.nbr_ind(jeu.id_db) << " individus\t"
              << connexion.nbr_uni(jeu.id_db) << " liens individu-union\n";
  }
  return kSucces;
}

}  // namespace arbrix::cli
