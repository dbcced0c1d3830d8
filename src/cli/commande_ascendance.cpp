#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"
#include "cli/sortie_pdf.h"
#include "display/recherche_personne.h"
#include "lists/ascendance_documents.h"
#include "util/texte.h"

namespace arbrix::cli {

namespace {

// A person number of the active dataset; an unknown one is refused (Saisie),
// a failed read is the store's failure.
Resultat<Id> personne_connue(Sql& connexion, Id id_db, const std::string& texte) {
  const std::optional<Id> id = entier_decimal(texte);
  if (!id) return Statut::saisie(msg_numero_inconnu(texte));
  const Resultat<std::optional<InfoPers>> personne = connexion.info_pers(id_db, *id);
  if (!personne.ok()) return personne.statut();
  if (!*personne) return Statut::saisie(msg_numero_inconnu(texte));
  return *id;
}

// ascendance NUMÉRO [--type T] [--ancetre NUMÉRO] [--generations N]
//            [--numeros] [--conjoints] [--nombre]
int commande_ascendance(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  const std::optional<std::string> type_texte = args.valeur("--type");
  const std::optional<std::string> ancetre = args.valeur("--ancetre");
  const std::optional<std::string> generations = args.valeur("--generations");
  ChoixAscendance choix;
  choix.contenu.numeros = args.drapeau("--numeros");
  choix.contenu.conjoints = args.drapeau("--conjoints");
  choix.contenu.nombre = args.drapeau("--nombre");
  const std::vector<std::string> restants = args.positionnels();
  if (!args.erreur().empty()) return refuser(args.erreur());
  if (restants.size() != 1) return refuser("Indiquez le numéro de la personne de référence (arbrix-cli ascendance --help).");
  const std::optional<TypeAscendance> type =
      type_texte ? lire_type_ascendance(*type_texte) : TypeAscendance::plus_eloigne;
  if (!type) return refuser("Type d'ascendance inconnu : " + *type_texte + " (agnat, plus_eloi ou ancetre).");
  choix.type = *type;
  if (choix.type == TypeAscendance::ancetre && !ancetre) return refuser(kMsgSansAncetre);
  if (generations) {
    const std::optional<int> profondeur = lire_profondeur(*generations);
    if (!profondeur) return refuser("Le nombre de générations doit être un nombre de 0 à 9 : " + *generations);
    choix.profondeur = *profondeur;
  }

  const Resultat<SessionJeu> ouvert = ouvrir_jeu_actif();
  if (!ouvert.ok()) return echouer(ouvert.statut());
  Sql& connexion = *ouvert->session.connexion;
  const Id id_db = ouvert->id_db;
  const Resultat<Id> reference = personne_connue(connexion, id_db, restants[0]);
  if (!reference.ok()) return echouer(reference.statut());
  choix.id_pref = *reference;
  if (ancetre) {
    const Resultat<Id> id_anc = personne_connue(connexion, id_db, *ancetre);
    if (!id_anc.ok()) return echouer(id_anc.statut());
    choix.id_anc = *id_anc;
  }
  const Resultat<DossierPdf> sortie = lire_sortie_pdf();
  if (!sortie.ok()) return echouer(sortie.statut());
  const Resultat<OptionsAffichage> options = lire_options_noms(connexion);
  if (!options.ok()) return echouer(options.statut());
  const CreationAscendance creation = creer_ascendance(connexion, id_db, *options, *sortie, choix);
  for (const std::string& document : creation->documents) std::cout << document << "\n";
  // A notice only: the documents are written.
  if (!creation->boucle.ok()) (void)echouer(creation->boucle);
  if (!creation.ok()) return echouer(creation.statut());
  return kSucces;
}

}  // namespace

const InscriptionCommande kInscription({
    70,
    "ascendance",
    "crée les listes d'ascendance d'une personne du jeu actif (PDF)",
    "Utilisation : arbrix-cli ascendance NUMÉRO [--type agnat|plus_eloi|ancetre]\n"
    "                 [--ancetre NUMÉRO] [--generations N] [--numeros] [--conjoints] [--nombre]\n"
    "\n"
    "Écrit dans le répertoire des pdf un document par ligne d'ascendance de la\n"
    "personne NUMÉRO (Ascendance.pdf, Ascendance_2.pdf...), puis Info.pdf, et\n"
    "affiche leurs chemins. Les documents d'une création précédente ne sont\n"
    "remplacés (ou supprimés) qu'une fois les nouveaux écrits : une création\n"
    "refusée ou qui échoue les laisse en place.\n"
    "\n"
    "  --type agnat       de père en père\n"
    "  --type plus_eloi   vers les ancêtres les plus éloignés (par défaut)\n"
    "  --type ancetre     vers l'ancêtre donné par --ancetre NUMÉRO\n"
    "  --generations N    plus_eloi : nombre (0 à 9) des longueurs de lignes les\n"
    "                     plus grandes à garder (1 par défaut)\n"
    "  --numeros          le numéro de génération devant chaque personne\n"
    "  --conjoints        le conjoint sous chaque personne, sauf la première\n"
    "  --nombre           le nombre d'ancêtres de chaque génération\n"
    "\n"
    "Codes de sortie : 0 succès, 1 base de données inaccessible ou document\n"
    "impossible à écrire, 2 saisie invalide (numéro inconnu, aucun jeu actif,\n"
    "plus de 20 documents à créer, ascendance trop ramifiée).\n",
    commande_ascendance,
});

}  // namespace arbrix::cli
