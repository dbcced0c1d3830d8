#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/config.h"
#include "app/configuration_initiale.h"
#include "app/essai_mysql.h"
#include "cli/aide.h"
#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/session.h"
#include "util/ox_repert.h"

namespace arbrix::cli {

namespace {

std::string dossier_personnel() {
  const char* home = std::getenv("HOME");
  return home != nullptr ? home : "";
}

// A folder as the wizard keeps it: absolute here (the configuration is read
// from anywhere), ending with a separator. An empty entry stays empty, for
// cree_rep to refuse.
std::string dossier_saisi(const std::string& saisie) {
  std::error_code ec;
  std::string dossier = saisie.empty() ? saisie : std::filesystem::absolute(saisie, ec).string();
  if (!dossier.empty() && dossier.back() != '/' && dossier.back() != '\\') dossier += '/';
  return dossier;
}

// Reads the store and PDF options into `choix`, without touching anything;
// 0 when every option has its values and nothing else is left.
int lire_choix(Arguments& args, ChoixInstallation& choix) {
  auto sqlite = args.prendre("--sqlite", 1);
  auto mysql = args.prendre("--mysql", 3);
  auto pdf = args.prendre("--pdf", 1);
  const bool reste = !args.positionnels().empty();
  if (!args.erreur().empty()) return refuser(args.erreur());
  if (reste) return refuser("Argument inattendu (arbrix-cli init --help).");
  if (sqlite.has_value() == mysql.has_value()) {
    return refuser("Choisissez --sqlite DOSSIER ou --mysql HÔTE BASE UTILISATEUR (arbrix-cli init --help).");
  }
  if (sqlite) {
    choix.type_db = "Sqlite";
    choix.sqlite_path = dossier_saisi((*sqlite)[0]);
  } else {
    choix.type_db = "mySql";
    choix.host = (*mysql)[0];
    choix.database = (*mysql)[1];
    choix.user = (*mysql)[2];
    const char* mot_de_passe = std::getenv("ARBRIX_MYSQL_PASSWORD");
    choix.password = mot_de_passe != nullptr ? mot_de_passe : "";
  }
  choix.pdf_path = pdf ? dossier_saisi((*pdf)[0]) : dossier_personnel() + "/Arbrix/Pdf/";
  return 0;
}

// The wizard's check of the SQLite folder (made with cree_rep).
int verifier_sqlite(const ChoixInstallation& choix) {
  const ResultatRep rep = cree_rep(choix.sqlite_path);
  if (rep.statut == 1) return 0;
  return refuser(
      "Soucis avec le répertoire destiné à la base de données !\n\n"
      "Vérifiez les droits d'accès ou le nom de ce répertoire : " + rep.chemin);
}

// The wizard's checks of the MySQL parameters, in its order, ending with its
// test login to the server.
int verifier_mysql(const ChoixInstallation& choix) {
  if (choix.host.empty()) return refuser("Veuillez préciser le nom du host qui héberge votre base de données !");
  if (choix.database.empty()) return refuser("Veuillez préciser le nom de la base de données !");
  if (choix.user.empty()) {
    return refuser("Veuillez préciser le nom de l'utilisateur qui accédera à la base de données !");
  }
  if (essai_connexion_mysql(choix.host, choix.user, choix.password)) return 0;
  std::cerr << "Impossible d'accéder à la base de données !\nVérifiez vos paramètres ou assurez-vous que\n"
               "mySql est bien disponible.\n";
  return kBaseInaccessible;
}

// The wizard's check of the PDF folder (made with cree_rep).
int verifier_pdf(const ChoixInstallation& choix) {
  const ResultatRep rep = cree_rep(choix.pdf_path);
  if (rep.statut == 1) return 0;
  return refuser(
      "Problème pour le répertoire destiné aux fichiers pdf !\n"
      "Vérifiez la validité ou les droits d'accès du répertoire " + rep.chemin);
}

int preparer_dossier_config(const std::string& chemin) {
  const std::string dossier = std::filesystem::path(chemin).parent_path().string();
  const ResultatRep rep = cree_rep(dossier.empty() ? "." : dossier);
  if (rep.statut == 1) return 0;
  return refuser(
      "Impossible de poursuivre...\nIl y a un problème de droit d'accès ou de validité d'un "
      "sous-répertoire...\nVérifiez le nom ou les autorisations du répertoire " + rep.chemin);
}

}  // namespace

int commande_init(std::vector<std::string> brut) {
  Arguments args(std::move(brut));
  if (args.drapeau("--help")) {
    std::cout << kAideInit;
    return kSucces;
  }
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
  if (int statut = choix.type_db == "Sqlite" ? verifier_sqlite(choix) : verifier_mysql(choix)) return statut;
  if (int statut = verifier_pdf(choix)) return statut;
  const std::string erreur = configuration_initiale(choix).ecrire(chemin);
  if (!erreur.empty()) return refuser(erreur);
  std::cout << "L'initialisation de Arbrix est à présent terminée.\n";

  Session session;
  return ouvrir_session(session);
}

}  // namespace arbrix::cli
