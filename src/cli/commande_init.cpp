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

// The store and PDF options, read without touching anything; refused (Saisie)
// unless every option has its values and nothing else is left.
Resultat<ChoixInstallation> lire_choix(Arguments& args) {
  const std::optional<std::string> sqlite = args.valeur("--sqlite");
  const auto mysql = args.prendre("--mysql", 3);
  const std::optional<std::string> pdf = args.valeur("--pdf");
  const bool reste = !args.positionnels().empty();
  if (!args.erreur().empty()) return Statut::saisie(args.erreur());
  if (reste) return Statut::saisie("Argument inattendu (arbrix-cli init --help).");
  if (sqlite.has_value() == mysql.has_value()) {
    return Statut::saisie("Choisissez --sqlite DOSSIER ou --mysql HÔTE BASE UTILISATEUR (arbrix-cli init --help).");
  }
  ChoixInstallation choix;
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
  return choix;
}

// The wizard's checks of the MySQL parameters, in its order, ending with its
// test login to the server.
Statut verifier_mysql(const ChoixInstallation& choix) {
  if (Statut statut = verifier_parametres_mysql(choix.host, choix.database, choix.user); !statut.ok()) {
    return statut;
  }
  return essai_connexion_mysql(choix.host, choix.user, choix.password);
}

// The folders of the configuration, of the store (or the MySQL checks) and
// of the documents, then the configuration written at `chemin`.
Statut installer(const ChoixInstallation& choix, const std::string& chemin) {
  const std::string dossier = std::filesystem::path(chemin).parent_path().string();
  if (Statut statut = creer_dossier_config(dossier.empty() ? "." : dossier).statut(); !statut.ok()) return statut;
  Statut base = choix.type_db == kTypeSqlite ? creer_dossier_sqlite(choix.sqlite_path) : verifier_mysql(choix);
  if (!base.ok()) return base;
  if (Statut statut = creer_dossier_pdf(choix.pdf_path); !statut.ok()) return statut;
  return configuration_initiale(choix).ecrire(chemin);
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

  const Resultat<ChoixInstallation> choix = lire_choix(args);
  if (!choix.ok()) return echouer(choix.statut());
  if (Statut statut = installer(*choix, chemin); !statut.ok()) return echouer(statut);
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
