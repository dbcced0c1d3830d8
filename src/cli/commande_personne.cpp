#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"
#include "display/mef_infos.h"
#include "display/recherche_personne.h"
#include "util/texte.h"

namespace arbrix::cli {

namespace {

// personne NUMÉRO [--options OPTIONS]: the one-line summary of the lists.
int commande_personne(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  const std::optional<std::string> options = args.valeur("--options");
  const std::vector<std::string> restants = args.positionnels();
  if (!args.erreur().empty()) return refuser(args.erreur());
  if (restants.size() != 1) return refuser("Indiquez un numéro de personne (arbrix-cli personne --help).");
  const std::optional<Id> id_pers = entier_decimal(restants[0]);
  if (!id_pers) return refuser(msg_numero_inconnu(restants[0]));

  const Resultat<SessionJeu> ouvert = ouvrir_jeu_actif();
  if (!ouvert.ok()) return echouer(ouvert.statut());
  Sql& connexion = *ouvert->session.connexion;
  const Resultat<std::optional<InfoPers>> personne = connexion.info_pers(ouvert->id_db, *id_pers);
  if (!personne.ok()) return echouer(echec_base(personne.statut(), "La personne n'a pas pu être lue"));
  if (!*personne) return refuser(msg_numero_inconnu(restants[0]));
  // An empty string stands for the stored one, as in the windows.
  const OptionsAffichage enregistrees = lire_options_affichage(connexion.mef_info().valeur());
  std::cout << Mef_Infos(connexion, enregistrees).resume(*id_pers, **personne, options.value_or("")) << "\n";
  return kSucces;
}

}  // namespace

const InscriptionCommande kInscription({
    40,
    "personne",
    "affiche le résumé d'une personne du jeu actif",
    "Utilisation : arbrix-cli personne NUMÉRO [--options OPTIONS]\n"
    "\n"
    "Affiche sur une ligne la personne NUMÉRO du jeu de données actif, comme\n"
    "les listes la nomment : noms, numéro et dates selon les options d'affichage.\n"
    "\n"
    "  --options OPTIONS  chaîne d'options d'affichage à utiliser au lieu de celle\n"
    "                     enregistrée (arbrix-cli options --help la décrit) ;\n"
    "                     vide, c'est celle enregistrée\n"
    "\n"
    "Codes de sortie : 0 succès, 1 base de données inaccessible, 2 saisie invalide\n"
    "(numéro qui n'est pas un nombre entier ou ne correspond à personne, aucun\n"
    "jeu de données actif).\n",
    commande_personne,
});

}  // namespace arbrix::cli
