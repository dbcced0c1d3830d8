#include "storage/creation_db_mysql.h"


#include "storage/connexion_mysql.h"
#include "storage/trace_initiale.h"

namespace arbrix::mysql {

namespace {

// Collation of the database, its tables and its text columns: one that
// ignores case and accents. MySQL 8 has utf8mb4_0900_ai_ci; MariaDB 10.10
// and later have the same comparison as utf8mb4_uca1400_ai_ci; older MariaDB
// servers come closest with utf8mb4_unicode_520_ci.
std::string choisir_collation(MYSQL* db) {
  // MariaDB lists its UCA 14.0 collations without their character set in
  // information_schema: trying each name is the one test both servers answer.
  for (const char* nom : {"utf8mb4_0900_ai_ci", "utf8mb4_uca1400_ai_ci"}) {
    const std::string essai = std::string("SELECT CONVERT('' USING utf8mb4) COLLATE ") + nom;
    if (executer_mysql(db, essai, {}).statut.ok()) return nom;
  }
  return "utf8mb4_unicode_520_ci";
}

std::string identifiant(const std::string& nom) {
  std::string cite = "`";
  for (char c : nom) {
    cite += c;
    if (c == '`') cite += '`';
  }
  return cite + "`";
}

// Every text the program writes fits its column: a GEDCOM line may hold up
// to a megabyte in the file (three once in UTF-8), and the names, places and
// date texts are parts of lines. MEDIUMTEXT holds 16 MB. Identifiers are
// 64-bit, as in the files (and in SQLite).
std::string texte(const std::string& u8) { return " mediumtext" + u8 + " NOT NULL, "; }

std::string date(const std::string& prefixe) {
  return "`" + prefixe + "_q` char(1) NOT NULL, `" + prefixe + "_t` char(1) NOT NULL, `" +
         prefixe + "_d`" + texte("") + "`" + prefixe + "_c`" + texte("") + "`" + prefixe + "_d2`" +
         texte("") + "`" + prefixe + "_c2`" + texte("");
}

// The tables in their creation order.
std::vector<std::string> tables(const std::string& coll) {
  const std::string u8 = " CHARACTER SET utf8mb4 COLLATE " + coll;
  const std::string fin = " DEFAULT CHARSET=utf8mb4 COLLATE=" + coll;
  const std::string id = " bigint UNSIGNED NOT NULL, ";
  const std::string id_nul = " bigint UNSIGNED DEFAULT NULL, ";
  const std::string rang = " int UNSIGNED NOT NULL, ";
  return {
      "CREATE TABLE IF NOT EXISTS `bdd` (`id_db` bigint UNSIGNED NOT NULL AUTO_INCREMENT,"
      " `description`" + texte("") + "`dthr_creation` datetime NOT NULL,"
      " PRIMARY KEY (`id_db`), UNIQUE KEY `id_db` (`id_db`))"
      " ENGINE=MyISAM AUTO_INCREMENT=4" + fin,

      "CREATE TABLE IF NOT EXISTS `unio` (`id_db`" + id + "`id_union`" + id + "`id_mari`" +
          id_nul + "`id_fem`" + id_nul + date("dtu") + "`union_lieu`" + id_nul + date("dts") +
          "PRIMARY KEY (`id_db`, `id_union`)) ENGINE=MyISAM" + fin,

      "CREATE TABLE IF NOT EXISTS `uni_enf` (`id_db`" + id + "`id_union`" + id + "`id_enfant`" +
          id + "`num_enfant`" + rang + "`type_filia`" + texte("") +
          "PRIMARY KEY (`id_db`, `id_union`, `id_enfant`)) ENGINE=MyISAM" + fin,

      "CREATE TABLE IF NOT EXISTS `gedcom` (`id_db`" + id + "`ligne`" + rang + "`info`" + texte(u8) +
          "PRIMARY KEY (`id_db`, `ligne`)) ENGINE=MyISAM" + fin,

      "CREATE TABLE IF NOT EXISTS `individu` (`id_db`" + id +
          "`id_ind` bigint UNSIGNED NOT NULL AUTO_INCREMENT, `prenom`" + texte(u8) + "`patronyme`" +
          texte(u8) + "`sexe`" + texte("") + date("dtn") + "`nais_lieu`" + id_nul + date("dtd") +
          "`dec_lieu`" + id_nul + "`id_union_parents`" + id_nul + "`pre_norm`" + texte("") +
          "`pat_norm`" + texte("") + "PRIMARY KEY (`id_ind`, `id_db`) USING BTREE,"
          " UNIQUE KEY `id_db` (`id_db`, `id_ind`)) ENGINE=MyISAM AUTO_INCREMENT=7862" + fin,

      "CREATE TABLE IF NOT EXISTS `indi_union` (`id_db`" + id + "`id_ind`" + id + "`id_un`" + id +
          "`ordre` int UNSIGNED NOT NULL, UNIQUE KEY `id_db` (`id_db`, `id_ind`, `id_un`))"
          " ENGINE=MyISAM" + fin,

      "CREATE TABLE IF NOT EXISTS `lieu` (`id_db`" + id + "`id_lieu`" + id + "`lieu`" + texte(u8) +
          "`lieu_norm`" + texte(u8) + "PRIMARY KEY (`id_db`, `id_lieu`) USING BTREE)"
          " ENGINE=MyISAM AUTO_INCREMENT=180" + fin,

      "CREATE TABLE IF NOT EXISTS `trace` (`etiq` char(12)" + u8 + " NOT NULL, `valeur`" +
          texte(u8) + "`description` char(60) NOT NULL, PRIMARY KEY (`etiq`),"
          " UNIQUE KEY `mnemo` (`etiq`)) ENGINE=MyISAM" + fin,
  };
}

// `refus` (of kind Base, its number kept), told as the failed creation of
// the database `base`.
Statut echec_creation(const std::string& base, Statut refus) {
  return std::move(refus).precede("Erreur à la création de la Base de Donnée '" + base + "' !\n");
}

void creer_base(MYSQL* serveur, const std::string& base, const std::string& coll,
                std::ostream& console) {
  const std::string sql = "CREATE DATABASE IF NOT EXISTS " + identifiant(base) +
                          " DEFAULT CHARACTER SET utf8mb4 COLLATE " + coll;
  if (!executer_mysql(serveur, sql, {}).statut.ok()) console << "Shit" << std::endl;
}

// Tables then trace rows; the failure carries the first error text.
Statut creer_schema(MYSQL* db, const std::string& coll) {
  for (const std::string& sql : tables(coll)) {
    Reponse r = executer_mysql(db, sql, {});
    if (!r.statut.ok()) return r.statut;
  }
  for (const LigneTrace& t : kTraceMysql) {
    Reponse r =
        executer_mysql(db, "INSERT INTO `trace` (`etiq`, `valeur`, `description`) VALUES (?, ?, ?)",
                       {t.etiq, t.valeur, t.description});
    if (!r.statut.ok()) return r.statut;
  }
  return {};
}

}  // namespace

Statut creation_db(const ParamsConnexion& prm, std::ostream& console) {
  if (prm.host.empty() && prm.database.empty() && prm.user.empty() && prm.password.empty()) {
    return Statut::base("Les paramètres de la base de données mySql n'ont pas été transmis !");
  }
  const Resultat<MYSQL*> connexion = connecter_mysql(prm, false);
  if (!connexion.ok()) {
    const Statut& refus = connexion.statut();
    if (!serveur_injoignable(static_cast<unsigned>(refus.numero()))) {
      return echec_creation(prm.database, refus);
    }
    return Statut::base("Le serveur MySQL '" + prm.host + "' ne peut pas être joint !\n" + refus.message())
        .avec_origine(refus);
  }
  MYSQL* serveur = *connexion;
  const std::string coll = choisir_collation(serveur);
  creer_base(serveur, prm.database, coll, console);
  mysql_close(serveur);

  const Resultat<MYSQL*> base = connecter_mysql(prm, true);
  if (!base.ok()) return echec_creation(prm.database, base.statut());
  MYSQL* db = *base;
  Statut schema = creer_schema(db, coll);
  mysql_close(db);
  return schema.ok() ? schema : echec_creation(prm.database, std::move(schema));
}

}  // namespace arbrix::mysql
