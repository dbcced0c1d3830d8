#include "cli/aide.h"

namespace arbrix::cli {

const std::string_view kAideGenerale =
    "Utilisation : arbrix-cli [--config FICHIER] COMMANDE [OPTIONS]\n"
    "\n"
    "Arbrix - Utilitaires de généalogie, en ligne de commande.\n"
    "\n"
    "Commandes :\n"
    "  init       écrit la configuration et prépare la base de données\n"
    "  importer   importe un fichier GEDCOM dans un nouveau jeu de données\n"
    "  jeux       liste les jeux de données\n"
    "\n"
    "Options générales :\n"
    "  --config FICHIER  lit et écrit ce fichier de configuration au lieu de\n"
    "                    ~/Arbrix/config/arbrix.ini\n"
    "  --help            affiche cette aide\n"
    "\n"
    "« arbrix-cli COMMANDE --help » décrit chaque commande.\n"
    "\n"
    "Codes de sortie : 0 succès, 1 base de données inaccessible (ou individus refusés\n"
    "par elle pendant l'importation), 2 saisie invalide (arguments, fichier ou\n"
    "configuration), 3 importation interrompue.\n";

const std::string_view kAideInit =
    "Utilisation :\n"
    "  arbrix-cli init --sqlite DOSSIER [--pdf DOSSIER] [--remplacer]\n"
    "  arbrix-cli init --mysql HÔTE BASE UTILISATEUR [--pdf DOSSIER] [--remplacer]\n"
    "\n"
    "Écrit le fichier de configuration comme l'assistant d'installation, puis\n"
    "prépare la base de données (création des tables, mise à jour 0.914).\n"
    "\n"
    "  --sqlite DOSSIER   la base SQLite sera DOSSIER/genealogie.db\n"
    "  --mysql HÔTE BASE UTILISATEUR\n"
    "                     une base sur un serveur MySQL ; le mot de passe est lu\n"
    "                     dans la variable d'environnement ARBRIX_MYSQL_PASSWORD\n"
    "  --pdf DOSSIER      dossier des listes PDF (par défaut ~/Arbrix/Pdf/)\n"
    "  --remplacer        remplace un fichier de configuration existant\n"
    "\n"
    "Les dossiers manquants sont créés.\n";

const std::string_view kAideImporter =
    "Utilisation : arbrix-cli importer FICHIER.ged --description TEXTE [--active]\n"
    "\n"
    "Importe un fichier GEDCOM (5.5 ou 5.5.1) dans un nouveau jeu de données.\n"
    "\n"
    "  --description TEXTE  description du nouveau jeu de données (obligatoire)\n"
    "  --active             fait du nouveau jeu le jeu actif (le premier jeu\n"
    "                       importé l'est toujours)\n"
    "\n"
    "Le dossier du fichier est retenu comme dossier d'importation. En fin\n"
    "d'importation, une ligne donne le numéro du jeu, le nombre d'individus et de\n"
    "familles et la durée.\n"
    "\n"
    "Codes de sortie : 0 importation complète, 1 base de données inaccessible ou\n"
    "individus refusés par elle (jeu incomplet), 2 saisie invalide (fichier vide\n"
    "compris), 3 importation interrompue (la raison est affichée).\n";

const std::string_view kAideJeux =
    "Utilisation : arbrix-cli jeux\n"
    "\n"
    "Liste les jeux de données, un par ligne : numéro, description, date de\n"
    "création, nombre d'individus et nombre de liens individu-union. Le jeu actif\n"
    "est marqué d'un « * ».\n";

}  // namespace arbrix::cli
