#include <algorithm>
#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"
#include "util/texte.h"

namespace arbrix::cli {

namespace {

// A count of the listing; "?" when the store could not give it.
std::string compte(const Resultat<long>& lu) { return lu.ok() ? std::to_string(*lu) : "?"; }

// One line per dataset, the active one marked.
int lister(Sql& connexion) {
  const Resultat<InfosBdd> infos = connexion.infos_bdd();
  if (!infos.ok()) return echouer(echec_base(infos.statut(), "Les jeux de données n'ont pas pu être lus"));
  const Resultat<std::vector<JeuDonnees>> jeux = connexion.liste_bdd();
  if (!jeux.ok()) return echouer(echec_base(jeux.statut(), "Les jeux de données n'ont pas pu être lus"));
  if (jeux->empty()) std::cout << "Aucun jeu de données.\n";
  for (const JeuDonnees& jeu : *jeux) {
    std::cout << (jeu.id_db == infos->id_encours ? "* " : "  ") << jeu.id_db << "\t" << jeu.description
              << "\t" << jeu.date << "\t" << compte(connexion.nbr_ind(jeu.id_db)) << " individus\t"
              << compte(connexion.nbr_liens_personne_union(jeu.id_db)) << " liens individu-union";
    if (const std::string etat = decrire_etat(jeu.etat); !etat.empty()) std::cout << "\t" << etat;
    std::cout << "\n";
  }
  return kSucces;
}

// Makes dataset `saisi` the active one, when the store has it.
int activer(Sql& connexion, const std::string& saisi) {
  const std::optional<Id> id_db = entier_decimal(rogner(saisi));
  if (!id_db) {
    return refuser("Numéro de jeu de données invalide : « " + saisi + " » (arbrix-cli jeux les liste).");
  }
  const Resultat<std::vector<JeuDonnees>> jeux = connexion.liste_bdd();
  if (!jeux.ok()) return echouer(echec_base(jeux.statut(), "Les jeux de données n'ont pas pu être lus"));
  const auto jeu = std::find_if(jeux->begin(), jeux->end(),
                                [&](const JeuDonnees& j) { return j.id_db == *id_db; });
  if (jeu == jeux->end()) {
    return refuser("Il n'y a pas de jeu de données " + std::to_string(*id_db) +
                   " (arbrix-cli jeux les liste) ; le jeu actif reste le même.");
  }
  if (Statut choix = connexion.trace_bdd_act(*id_db); !choix.ok()) {
    return echouer(echec_base(choix, "Le jeu de données actif n'a pas pu être changé"));
  }
  std::cout << "Jeu de données actif : " << jeu->id_db << " - " << jeu->description << "\n";
  return kSucces;
}

// jeux [--actif N]: lists the datasets, or chooses the active one.
int commande_jeux(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  const std::optional<std::string> actif = args.valeur("--actif");
  const bool reste = !args.positionnels().empty();
  if (!args.erreur().empty()) return refuser(args.erreur());
  if (reste) return refuser("Argument inattendu (arbrix-cli jeux --help).");
  const Resultat<Session> session = ouvrir_session();
  if (!session.ok()) return echouer(session.statut());
  Sql& connexion = *session->connexion;
  return actif ? activer(connexion, *actif) : lister(connexion);
}

}  // namespace

const InscriptionCommande kInscription({
    30,
    "jeux",
    "liste les jeux de données ou choisit le jeu actif",
    "Utilisation : arbrix-cli jeux\n"
    "       arbrix-cli jeux --actif N\n"
    "\n"
    "Sans option, liste les jeux de données, un par ligne : numéro, description,\n"
    "date de création, nombre d'individus et nombre de liens individu-union, puis,\n"
    "pour un jeu dont l'importation n'est pas allée à son terme, ce qu'il en est.\n"
    "Le jeu actif est marqué d'un « * ». Une base en lecture seule suffit.\n"
    "\n"
    "  --actif N   fait du jeu de données N le jeu actif, celui que lisent les\n"
    "              listes, la recherche et l'export (comme le choix d'un jeu dans\n"
    "              la fenêtre principale), et l'affiche\n"
    "\n"
    "Codes de sortie : 0 succès, 1 base de données inaccessible ou qui refuse\n"
    "l'écriture, 2 saisie invalide (numéro mal écrit ou jeu de données qui\n"
    "n'existe pas : le jeu actif reste alors le même).\n",
    commande_jeux,
});

}  // namespace arbrix::cli
