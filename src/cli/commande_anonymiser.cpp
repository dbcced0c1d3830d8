#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"
#include "cli/sortie_pdf.h"
#include "lists/export_anonyme.h"
#include "util/heure_locale.h"

namespace arbrix::cli {

namespace {

// anonymiser NOM[.ged] [--dossier DOSSIER]
int commande_anonymiser(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  const std::optional<std::string> dossier_donne = args.valeur("--dossier");
  if (!args.erreur().empty()) return refuser(args.erreur());
  if (args.positionnels().size() != 1) return refuser("Indiquez le nom du fichier à créer (un seul).");

  const Resultat<SessionJeu> ouvert = ouvrir_jeu_actif();
  if (!ouvert.ok()) return echouer(ouvert.statut());
  Sql& connexion = *ouvert->session.connexion;
  const Id id_db = ouvert->id_db;
  const std::string dossier =
      dossier_donne ? *dossier_donne : connexion.trace_d_repertoire().valeur();
  const Resultat<FichierExport> fichier = preparer_fichier_export(dossier, args.positionnels()[0]);
  if (!fichier.ok()) return echouer(fichier.statut());
  const std::tm jour = heure_locale();
  const ProtectionVivants vivants{true, {kAnneesVivants, jour_de(jour)}};
  const Resultat<BilanExport> bilan = exporter_anonyme(connexion, id_db, *fichier, date_d_export(jour), vivants);
  if (!bilan.ok()) return echouer(bilan.statut());
  std::cout << fichier->chemin << "\n" << msg_fichier_cree(fichier->nom, *bilan, vivants.active) << "\n";
  return kSucces;
}

}  // namespace

const InscriptionCommande kInscription({
    100,
    "anonymiser",
    "écrit une copie anonymisée du fichier GEDCOM du jeu actif",
    "Utilisation : arbrix-cli anonymiser NOM[.ged] [--dossier DOSSIER]\n"
    "\n"
    "Écrit NOM.ged (\".ged\" est ajouté à un nom sans point) dans le dossier du\n"
    "dernier import GEDCOM, ou dans DOSSIER, puis affiche son chemin et son nombre\n"
    "de lignes. Le fichier garde l'en-tête (avec la date du jour et le nouveau\n"
    "chemin), le sexe, les naissances et décès, les mariages, séparations et\n"
    "divorces avec leurs dates et lieux, et les liens entre personnes et familles ;\n"
    "les noms et prénoms sont remplacés par des pseudonymes numérotés (Nom_000001,\n"
    "Prénom_000001), celui de l'auteur du fichier aussi ; le reste n'est pas copié.\n"
    "Il est écrit dans le jeu de caractères que déclare sa ligne CHAR.\n"
    "\n"
    "  --dossier DOSSIER   le dossier où écrire le fichier\n"
    "\n"
    "Codes de sortie : 0 succès, 1 base de données inaccessible ou fichier\n"
    "impossible à écrire, 2 saisie invalide (nom, extension, aucun jeu actif...).\n",
    commande_anonymiser,
});

}  // namespace arbrix::cli
