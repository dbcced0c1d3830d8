#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"
#include "cli/sortie_pdf.h"
#include "lists/export_anonyme.h"
#include "lists/fichier_source.h"
#include "util/heure_locale.h"
#include "util/texte.h"

namespace arbrix::cli {

namespace {

// Refuses the target when a dataset was imported from it, or when it exists
// and `remplacer` was not asked for; gives the exit status then, nullopt
// when the export may write it.
std::optional<int> refus_de_cible(Sql& connexion, const FichierExport& fichier, bool remplacer) {
  const Resultat<bool> existant = cible_export(connexion, fichier.chemin);
  if (!existant.ok()) {
    // A refusal is said as it is; the store's failure in one sentence.
    return echouer(
        echec_base(existant.statut(), "Les fichiers d'où viennent les jeux de données n'ont pas pu être lus"));
  }
  if (*existant && !remplacer) {
    return refuser("Le fichier " + fichier.chemin +
                   " existe déjà : ajoutez l'option --remplacer pour le remplacer par la copie anonymisée.");
  }
  return std::nullopt;
}

// The years of --annees: a whole number from 1 to 200 (those of the window).
std::optional<int> annees_lues(const std::string& texte) {
  const std::optional<Id> annees = entier_decimal(texte);
  if (!annees || *annees < 1 || *annees > 200) return std::nullopt;
  return static_cast<int>(*annees);
}

// anonymiser NOM[.ged] [--dossier DOSSIER] [--remplacer] [--vivants-visibles] [--annees N]
int commande_anonymiser(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  const std::optional<std::string> dossier_donne = args.valeur("--dossier");
  const bool remplacer = args.drapeau("--remplacer");
  const bool vivants_visibles = args.drapeau("--vivants-visibles");
  const std::optional<std::string> annees_donnees = args.valeur("--annees");
  if (!args.erreur().empty()) return refuser(args.erreur());
  const std::optional<int> annees = annees_donnees ? annees_lues(*annees_donnees) : kAnneesVivants;
  if (!annees) return refuser("--annees attend un nombre entier d'années, de 1 à 200 : " + *annees_donnees);
  if (args.positionnels().size() != 1) return refuser("Indiquez le nom du fichier à créer (un seul).");

  const Resultat<SessionJeu> ouvert = ouvrir_jeu_actif();
  if (!ouvert.ok()) return echouer(ouvert.statut());
  Sql& connexion = *ouvert->session.connexion;
  const Id id_db = ouvert->id_db;
  const std::string dossier =
      dossier_donne ? *dossier_donne : connexion.trace_d_repertoire().valeur();
  const Resultat<FichierExport> fichier = preparer_fichier_export(dossier, args.positionnels()[0]);
  if (!fichier.ok()) return echouer(fichier.statut());
  if (const std::optional<int> refus = refus_de_cible(connexion, *fichier, remplacer)) return *refus;
  const std::tm jour = heure_locale();
  const ProtectionVivants vivants{!vivants_visibles, {*annees, jour_de(jour)}};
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
    "Utilisation : arbrix-cli anonymiser NOM[.ged] [--dossier DOSSIER] [--remplacer]\n"
    "                                [--vivants-visibles] [--annees N]\n"
    "\n"
    "Écrit NOM.ged (\".ged\" est ajouté à un nom sans point) dans le dossier du\n"
    "dernier import GEDCOM, ou dans DOSSIER, puis affiche son chemin, son nombre\n"
    "de lignes et celui des personnes protégées. Le fichier garde l'en-tête (avec\n"
    "la date du jour et le nom du nouveau fichier, sans son dossier), le sexe, les\n"
    "naissances et décès, les mariages, séparations et divorces avec leurs dates et\n"
    "lieux, et les liens entre personnes et familles ; les noms et prénoms sont\n"
    "remplacés par des pseudonymes numérotés (Nom_000001, Prénom_000001), celui de\n"
    "l'auteur du fichier aussi ; le reste n'est pas copié. Il ne garde qu'une ligne\n"
    "CHAR, celle que l'import a suivie, placée juste après « 0 HEAD », et il est\n"
    "écrit dans le jeu de caractères qu'elle déclare.\n"
    "\n"
    "Les personnes présumées vivantes gardent leur pseudonyme, leur sexe et leurs\n"
    "liens familiaux, mais aucune date ni aucun lieu ; les unions de deux conjoints\n"
    "présumés vivants non plus. Est présumée vivante une personne sans décès,\n"
    "inhumation ni crémation, née (ou baptisée) depuis moins de N ans (100 par\n"
    "défaut) ; sans date de naissance, quand un parent, un conjoint ou un enfant\n"
    "est né depuis moins de N ans, ou quand aucun n'a de date de naissance.\n"
    "\n"
    "Un fichier qui existe déjà n'est remplacé qu'avec --remplacer ; le fichier\n"
    "GEDCOM d'où vient un jeu de données ne l'est jamais.\n"
    "\n"
    "  --dossier DOSSIER    le dossier où écrire le fichier\n"
    "  --remplacer          remplace le fichier s'il existe déjà\n"
    "  --vivants-visibles   écrit aussi les dates et lieux des personnes vivantes\n"
    "  --annees N           les personnes nées depuis moins de N ans (1 à 200) sont\n"
    "                       présumées vivantes (100 par défaut)\n"
    "\n"
    "Codes de sortie : 0 succès, 1 base de données inaccessible ou fichier\n"
    "impossible à écrire, 2 saisie invalide (nom, extension, fichier existant,\n"
    "fichier importé, aucun jeu actif...).\n",
    commande_anonymiser,
});

}  // namespace arbrix::cli
