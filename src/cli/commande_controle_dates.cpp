#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"
#include "cli/sortie_pdf.h"
#include "lists/controle_dates.h"

namespace arbrix::cli {

namespace {

constexpr int kExclusionsMax = 2;

// controle-dates [--naissance] [--deces] [--mariage] [--separation]
//                [--exclure TEXTE]... [--deux-conjoints] [--pas-a-pas]
int commande_controle_dates(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  ChoixControle choix;
  choix.cocher.naissance = args.drapeau("--naissance");
  choix.cocher.deces = args.drapeau("--deces");
  choix.cocher.mariage = args.drapeau("--mariage");
  choix.cocher.separation = args.drapeau("--separation");
  if (args.drapeau("--deux-conjoints")) choix.rattachement = Rattachement::deux_conjoints;
  if (args.drapeau("--pas-a-pas")) choix.lecture = LectureDuJeu::pas_a_pas;
  const std::vector<std::string> exclus = args.valeurs("--exclure");
  const std::vector<std::string> restants = args.positionnels();
  if (!args.erreur().empty()) return refuser(args.erreur());
  if (!restants.empty()) return refuser("Argument inattendu : " + restants[0] + " (arbrix-cli controle-dates --help).");
  if (exclus.size() > kExclusionsMax) return refuser("Deux textes de décès à exclure au plus (--exclure).");
  if (!choix.une_date_cochee()) return refuser(kMsgAucuneDateCochee);
  if (exclus.size() > 0) choix.cocher.exclu1 = exclus[0];
  if (exclus.size() > 1) choix.cocher.exclu2 = exclus[1];

  const Resultat<SessionJeu> ouvert = ouvrir_jeu_actif();
  if (!ouvert.ok()) return echouer(ouvert.statut());
  Sql& connexion = *ouvert->session.connexion;
  const Id id_db = ouvert->id_db;
  const Resultat<DossierPdf> sortie = lire_sortie_pdf();
  if (!sortie.ok()) return echouer(sortie.statut());
  const CreationControle creation = creer_controle_dates(connexion, id_db, *sortie, choix);
  if (!creation.ok()) return echouer(creation.statut());
  std::cout << creation->document << "\n";
  return kSucces;
}

}  // namespace

const InscriptionCommande kInscription({
    90,
    "controle-dates",
    "crée la liste des dates à contrôler du jeu actif (PDF)",
    "Utilisation : arbrix-cli controle-dates [--naissance] [--deces] [--mariage]\n"
    "                 [--separation] [--exclure TEXTE]... [--deux-conjoints]\n"
    "                 [--pas-a-pas]\n"
    "\n"
    "Écrit dans le répertoire des pdf Dates_à_vérifier.pdf, la liste des personnes\n"
    "du jeu actif dont les dates des sortes cochées ont été gardées en texte à\n"
    "l'importation (non comprises), et affiche son chemin.\n"
    "\n"
    "  --naissance        les dates de naissance\n"
    "  --deces            les dates de décès\n"
    "  --mariage          les dates de mariage ou d'union\n"
    "  --separation       les dates de séparation\n"
    "  --exclure TEXTE    un décès dont la date est ce texte n'est pas signalé\n"
    "                     (deux fois au plus)\n"
    "  --deux-conjoints   les dates d'une union vont aux deux conjoints ; sinon à\n"
    "                     ceux déjà dans la liste, ou au premier conjoint\n"
    "  --pas-a-pas        lit les noms personne par personne (plus lent, même\n"
    "                     liste) : pour vérifier la lecture rapide\n"
    "\n"
    "Au moins une sorte de date est demandée.\n"
    "\n"
    "Codes de sortie : 0 succès, 1 base de données inaccessible ou document\n"
    "impossible à écrire, 2 saisie invalide (aucune sorte de date, plus de deux\n"
    "textes à exclure, aucun jeu actif).\n",
    commande_controle_dates,
});

}  // namespace arbrix::cli
