#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"
#include "display/mise_en_forme_personne.h"
#include "util/utf8.h"

namespace arbrix::cli {

namespace {

// The width of the column that keeps the string in a MySQL store.
constexpr std::size_t kLongueurMax = 30;

int afficher_options(Sql& connexion) {
  const Resultat<std::string> options = connexion.mef_info();
  if (!options.ok()) return echouer(echec_base(options.statut(), "Les options d'affichage n'ont pas pu être lues"));
  std::cout << *options << "\n";
  return kSucces;
}

int enregistrer_options(Sql& connexion, const std::string& options) {
  if (Statut ecrit = connexion.trace_sauver("mef_info", options); !ecrit.ok()) {
    return echouer(echec_base(ecrit, "Les options d'affichage n'ont pas été enregistrées"));
  }
  const PersonneExemple p;
  std::cout << "Options d'affichage enregistrées. Exemple : "
            << MiseEnFormePersonne(options).resume(p.id, p.prenom, p.patronyme, p.naissance, p.deces)
            << "\n";
  return kSucces;
}

// options [NOUVELLES]: shows or stores the display option string.
int commande_options(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  const std::vector<std::string> restants = args.positionnels();
  if (!args.erreur().empty()) return refuser(args.erreur());
  if (restants.size() > 1) return refuser("Une seule chaîne d'options (arbrix-cli options --help).");
  if (!restants.empty() && nombre_caracteres(restants[0]) > kLongueurMax) {
    return refuser("La chaîne d'options a plus de " + std::to_string(kLongueurMax) + " caractères.");
  }

  const Resultat<Session> session = ouvrir_session();
  if (!session.ok()) return echouer(session.statut());
  Sql& connexion = *session->connexion;
  return restants.empty() ? afficher_options(connexion) : enregistrer_options(connexion, restants[0]);
}

}  // namespace

const InscriptionCommande kInscription({
    60,
    "options",
    "affiche ou enregistre les options d'affichage des personnes",
    "Utilisation : arbrix-cli options [NOUVELLES]\n"
    "\n"
    "Sans argument, affiche la chaîne des options d'affichage enregistrée\n"
    "(« pn » quand il n'y en a pas). Avec un argument, enregistre NOUVELLES (au\n"
    "plus 30 caractères ; une chaîne vide revient à « pn ») et montre une personne\n"
    "d'exemple sous ces options.\n"
    "\n"
    "Chaque option compte où qu'elle soit dans la chaîne, majuscules ou non :\n"
    "  np   le patronyme avant les prénoms       ,    les noms séparés par « , »\n"
    "  maj  le patronyme en majuscules           #    le numéro : #12\n"
    "  ()   le numéro entre parenthèses          av   le numéro avant les noms\n"
    "  dt   les dates de naissance et de décès   dte  après une espace, sans « - »\n"
    "  :    « dn: » et « dd: » devant les dates   ~    les dates incertaines nuancées :\n"
    "                                                 vers 1747, av. 1806, entre 1800 et 1810\n"
    "  [N   le format des dates : N vaut 0 (17/02/1890, par défaut),\n"
    "       1 (17-02-1890), 2 (17 fév 1890) ou 3 (17 février 1890)\n"
    "\n"
    "Exemple : arbrix-cli options 'pndt:#()~'\n"
    "\n"
    "Codes de sortie : 0 succès, 1 base de données inaccessible ou qui refuse\n"
    "l'écriture, 2 saisie invalide (plus d'une chaîne, chaîne trop longue).\n",
    commande_options,
});

}  // namespace arbrix::cli
