#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/config.h"
#include "app/configuration_initiale.h"
#include "app/essai_mysql.h"
#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"

namespace arbrix::cli {

namespace {

// A folder as the wizard keeps it: absolute here (the configuration is read
// from anywhere), ending with a separator. An empty entry stays empty, for
// cree_rep to refuse.
std::string dossier_saisi(const std::string& saisie) {
  if (saisie.empty()) return saisie;
  std::error_code ec;
  return avec_separateur(std::filesystem::absolute(saisie, ec).string());
}

// Reads the store and PDF options into `choix`, without touching anything;
// 0 when every option has its values and nothing else is left.
int lire_choix(Arguments& args, ChoixInstallation& choix) {
  const std::optional<std::string> sqlite = args.valeur("--sqlite");
  const auto mysql = args.prendre("--mysql", 3);
  const std::optional<std::string> pdf = args.valeur("--pdf");
  const bool reste = !args.positionnels().empty();
  if (!args.erreur().empty()) return refuser(args.erreur());
  if (reste) return refuser("Argument inattendu (arbrix-cli init --help).");
  if (sqlite.has_value() == mysql.has_value()) {
    return refuser("Choisissez --sqlite DOSSIER ou --mysql HÔTE BASE UTILISATEUR (arbrix-cli init --help).");
  }
  if (sqlite) {
    choix.type_db = kTypeSqlite;
    choix.sqlite_path = dossier_saisi(*sqlite);
  } else {
    choix.type_db = kTypeMysql;
    choix.host = (*mysql)[0];
    choix.database = (*mysql)[1];
    choix.user = (*mysql)[2];
    const char* mot_de_passe = std::getenv("ARBRIX_MYSQL_PASSWORD");
    choix.password = mot_de_passe != nullptr ? mot_de_passe : "";
  }
  choix.pdf_path = pdf ? dossier_saisi(*pdf) : dossier_pdf_propose();
  return 0;
}

// Tells the failure (echouer) and gives its exit status; 0 when `statut` is ok.
int echouer_si(const Statut& statut) { return statut.ok() ? 0 : echouer(statut); }

// The wizard's checks of the MySQL parameters, in its order, ending with its
// test login to the server.
int verifier_mysql(const ChoixInstallation& choix) {
  if (int statut = echouer_si(verifier_parametres_mysql(choix.host, choix.database, choix.user))) {
    return statut;
  }
  return echouer_si(essai_connexion_mysql(choix.host, choix.user, choix.password));
}

int preparer_dossier_config(const std::string& chemin) {
  const std::string dossier = std::filesystem::path(chemin).parent_path().string();
  return echouer_si(creer_dossier_config(dossier.empty() ? "." : dossier).statut());
}

// init --sqlite DOSSIER | --mysql HÔTE BASE UTILISATEUR, [--pdf DOSSIER]
// [--remplacer]: the configuration of the set-up wizard, then the first start.
int commande_init(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  const bool remplacer = args.drapeau("--remplacer");
  const std::string chemin = chemin_config();
  std::error_code ec;
  if (std::filesystem::exists(chemin, ec) && !remplacer) {
    return refuser("La configuration existe déjà : " + chemin +
                   "\n(--remplacer pour en écrire une nouvelle)");
  }

  ChoixInstallation choix;
  if (int statut = lire_choix(args, choix)) return statut;
  if (int statut = preparer_dossier_config(chemin)) return statut;
  if (int statut = choix.type_db == kTypeSqlite ? echouer_si(creer_dossier_sqlite(choix.sqlite_path))
                                              : verifier_mysql(choix)) {
    return statut;
  }
  if (int statut = echouer_si(creer_dossier_pdf(choix.pdf_path))) return statut;
  if (int statut = echouer_si(configuration_initiale(choix).ecrire(chemin))) return statut;
  std::cout << "L'initialisation de Arbrix est à présent terminée.\n";

  const Resultat<Session> session = ouvrir_session();
  return session.ok() ? kSucces : echouer(session.statut());
}

}  // namespace

const InscriptionCommande kInscription({
    10,
    "init",
    "écrit la configuration et prépare la base de données",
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
    "Les dossiers manquants sont créés.\n",
    commande_init,
});

}  // namespace arbrix::cli
