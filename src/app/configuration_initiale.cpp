/*
 * Builds the first configuration from the set-up choices and checks what those choices need. It
 * provides the proposed folders under home and a final separator for typed folders. It creates the
 * configuration, SQLite and PDF folders with cree_rep and checks the required MySQL fields. Each
 * folder refusal keeps cree_rep's code and number and puts a fixed French text before cree_rep's
 * message.
 */
#include "app/configuration_initiale.h"

#include "app/config.h"
#include "util/ox_repert.h"

namespace arbrix {

IniFile configuration_initiale(const ChoixInstallation& choix) {
  // What was typed for a server that was not chosen (a MySQL attempt before
  // choosing SQLite) is not kept: a password above all.
  const bool mysql = choix.type_db == kTypeMysql;
  // For SQLite every MySQL value becomes "", so a password typed earlier is never written.
  auto si_mysql = [mysql](const std::string& valeur) { return mysql ? valeur : std::string(); };
  IniFile ini;
  ini.fixer("Database", "type", choix.type_db);
  // dbfile is written for MySQL too; with an empty sqlite_path it is just "genealogie.db".
  ini.fixer(kTypeSqlite, "dbfile", choix.sqlite_path + "genealogie.db");
  ini.fixer(kTypeMysql, "host", si_mysql(choix.host));
  ini.fixer(kTypeMysql, "database", si_mysql(choix.database));
  ini.fixer(kTypeMysql, "user", si_mysql(choix.user));
  ini.fixer(kTypeMysql, "password", si_mysql(choix.password));
  ini.fixer("pdf", "path", choix.pdf_path);
  return ini;
}

// dossier_personnel has no final "/", so "/home/u" gives "/home/u/Arbrix/Sqlite/".
std::string dossier_sqlite_propose() { return dossier_personnel() + "/Arbrix/Sqlite/"; }
std::string dossier_pdf_propose() { return dossier_personnel() + "/Arbrix/Pdf/"; }

std::string avec_separateur(std::string dossier) {
  // An empty folder becomes "/", while "C:\data\" is kept as it is.
  if (dossier.empty() || (dossier.back() != '/' && dossier.back() != '\\')) dossier += '/';
  return dossier;
}

namespace {

// The failure of cree_rep, of its kind and number, told by `texte` followed
// by the path up to the level that failed.
Statut refus_dossier(const Resultat<std::string>& rep, std::string texte) {
  // The code and number come from cree_rep, so a caller can tell the kind of failure apart from
  // the text.
  return Statut::echec(rep.code(), std::move(texte) + rep.message()).avec_numero(rep.statut().numero());
}

}  // namespace

Resultat<std::string> creer_dossier_config(const std::string& dossier) {
  Resultat<std::string> rep = cree_rep(dossier);
  // On success, cree_rep's own path of the folder is returned.
  if (rep.ok()) return rep;
  return refus_dossier(rep, "Impossible de poursuivre...\nIl y a un problème de droit d'accès ou de validité d'un "
         "sous-répertoire...\nVérifiez le nom ou les autorisations du répertoire ");
}

Statut creer_dossier_sqlite(const std::string& dossier) {
  const Resultat<std::string> rep = cree_rep(dossier);
  if (rep.ok()) return {};
  return refus_dossier(rep, "Soucis avec le répertoire destiné à la base de données !\n\n"
                       "Vérifiez les droits d'accès ou le nom de ce répertoire : ");
}

Statut creer_dossier_pdf(const std::string& dossier) {
  const Resultat<std::string> rep = cree_rep(dossier);
  if (rep.ok()) return {};
  return refus_dossier(rep, "Problème pour le répertoire destiné aux fichiers pdf !\n"
                       "Vérifiez la validité ou les droits d'accès du répertoire ");
}

Statut verifier_parametres_mysql(const std::string& host, const std::string& database,
                                 const std::string& user) {
  // Checked in order host, database, user; only the first empty one is reported.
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
