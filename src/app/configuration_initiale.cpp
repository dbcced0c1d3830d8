#include "app/configuration_initiale.h"

#include "app/config.h"
#include "util/ox_repert.h"

namespace arbrix {

IniFile configuration_initiale(const ChoixInstallation& choix) {
  IniFile ini;
  ini.fixer("Database", "type", choix.type_db);
  ini.fixer("Sqlite", "dbfile", choix.sqlite_path + "genealogie.db");
  ini.fixer("mySql", "host", choix.host);
  ini.fixer("mySql", "database", choix.database);
  ini.fixer("mySql", "user", choix.user);
  ini.fixer("mySql", "password", choix.password);
  ini.fixer("pdf", "path", choix.pdf_path);
  return ini;
}

std::string dossier_sqlite_propose() { return dossier_personnel() + "/Arbrix/Sqlite/"; }
std::string dossier_pdf_propose() { return dossier_personnel() + "/Arbrix/Pdf/"; }

std::string avec_separateur(std::string dossier) {
  if (dossier.empty() || (dossier.back() != '/' && dossier.back() != '\\')) dossier += '/';
  return dossier;
}

Resultat<std::string> creer_dossier_config(const std::string& dossier) {
  const ResultatRep rep = cree_rep(dossier);
  if (rep.statut == 1) return rep.chemin;
  return Statut::fichier("Impossible de poursuivre...\nIl y a un problème de droit d'accès ou de validité d'un "
         "sous-répertoire...\nVérifiez le nom ou les autorisations du répertoire " +
                       rep.chemin);
}

Statut creer_dossier_sqlite(const std::string& dossier) {
  const ResultatRep rep = cree_rep(dossier);
  if (rep.statut == 1) return {};
  return Statut::fichier("Soucis avec le répertoire destiné à la base de données !\n\n"
                       "Vérifiez les droits d'accès ou le nom de ce répertoire : " +
                       rep.chemin);
}

Statut creer_dossier_pdf(const std::string& dossier) {
  const ResultatRep rep = cree_rep(dossier);
  if (rep.statut == 1) return {};
  return Statut::fichier("Problème pour le répertoire destiné aux fichiers pdf !\n"
                       "Vérifiez la validité ou les droits d'accès du répertoire " +
                       rep.chemin);
}

Statut verifier_parametres_mysql(const std::string& host, const std::string& database,
                                 const std::string& user) {
  if (host.empty()) {
    return Statut::saisie("Veuillez préciser le nom du host qui héberge votre base de données !");
  }
  if (database.empty()) return Statut::saisie("Veuillez préciser le nom de la base de données !");
  if (user.empty()) {
    return Statut::saisie(
        "Veuillez préciser le nom de l'utilisateur qui accédera à la base de données !");
  }
  return {};
}

}  // namespace arbrix
