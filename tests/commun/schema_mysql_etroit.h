#ifndef ARBRIX_TESTS_COMMUN_SCHEMA_MYSQL_ETROIT_H_
#define ARBRIX_TESTS_COMMUN_SCHEMA_MYSQL_ETROIT_H_

#include <gtest/gtest.h>

#include <string>

#include "storage/connexion_mysql.h"
#include "storage/sql.h"

namespace arbrix::test {

// The schema MySQL stores were created with before the wide columns: texts
// in char(N), identifiers in 32-bit unsigned integers, "no parent union" as
// 0. (Their collation was chosen among the server's; unicode_520 is one.)
inline constexpr const char* kSchemaEtroit[] = {
    "CREATE TABLE `bdd` (`id_db` int UNSIGNED NOT NULL AUTO_INCREMENT,"
    " `description` char(60) NOT NULL, `dthr_creation` datetime NOT NULL,"
    " PRIMARY KEY (`id_db`), UNIQUE KEY `id_db` (`id_db`))"
    " ENGINE=MyISAM AUTO_INCREMENT=4 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci",

    "CREATE TABLE `unio` (`id_db` int UNSIGNED NOT NULL, `id_union` int UNSIGNED NOT NULL,"
    " `id_mari` int UNSIGNED DEFAULT NULL, `id_fem` int UNSIGNED DEFAULT NULL,"
    " `dtu_q` char(1) NOT NULL, `dtu_t` char(1) NOT NULL, `dtu_d` char(8) NOT NULL,"
    " `dtu_c` char(20) NOT NULL, `dtu_d2` char(8) NOT NULL, `dtu_c2` char(20) NOT NULL,"
    " `union_lieu` int UNSIGNED DEFAULT NULL,"
    " `dts_q` char(1) NOT NULL, `dts_t` char(1) NOT NULL, `dts_d` char(8) NOT NULL,"
    " `dts_c` char(20) NOT NULL, `dts_d2` char(8) NOT NULL, `dts_c2` char(20) NOT NULL,"
    " PRIMARY KEY (`id_db`, `id_union`))"
    " ENGINE=MyISAM DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci",

    "CREATE TABLE `uni_enf` (`id_db` int UNSIGNED NOT NULL, `id_union` int UNSIGNED NOT NULL,"
    " `id_enfant` int UNSIGNED NOT NULL, `num_enfant` int UNSIGNED NOT NULL,"
    " `type_filia` char(2) NOT NULL, PRIMARY KEY (`id_db`, `id_union`, `id_enfant`))"
    " ENGINE=MyISAM DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci",

    "CREATE TABLE `gedcom` (`id_db` int UNSIGNED NOT NULL, `ligne` int UNSIGNED NOT NULL,"
    " `info` char(255) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_520_ci NOT NULL,"
    " PRIMARY KEY (`id_db`, `ligne`))"
    " ENGINE=MyISAM DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci",

    "CREATE TABLE `individu` (`id_db` int UNSIGNED NOT NULL,"
    " `id_ind` int UNSIGNED NOT NULL AUTO_INCREMENT,"
    " `prenom` char(50) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_520_ci NOT NULL,"
    " `patronyme` char(40) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_520_ci NOT NULL,"
    " `sexe` char(1) NOT NULL,"
    " `dtn_q` char(1) NOT NULL, `dtn_t` char(1) NOT NULL, `dtn_d` char(8) NOT NULL,"
    " `dtn_c` char(20) NOT NULL, `dtn_d2` char(8) NOT NULL, `dtn_c2` char(20) NOT NULL,"
    " `nais_lieu` int UNSIGNED DEFAULT NULL,"
    " `dtd_q` char(1) NOT NULL, `dtd_t` char(1) NOT NULL, `dtd_d` char(8) NOT NULL,"
    " `dtd_c` char(20) NOT NULL, `dtd_d2` char(8) NOT NULL, `dtd_c2` char(20) NOT NULL,"
    " `dec_lieu` int UNSIGNED DEFAULT NULL, `id_union_parents` int UNSIGNED NOT NULL,"
    " `pre_norm` char(50) NOT NULL, `pat_norm` char(40) NOT NULL,"
    " PRIMARY KEY (`id_ind`, `id_db`) USING BTREE, UNIQUE KEY `id_db` (`id_db`, `id_ind`))"
    " ENGINE=MyISAM AUTO_INCREMENT=7862 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci",

    "CREATE TABLE `indi_union` (`id_db` int UNSIGNED NOT NULL, `id_ind` int UNSIGNED NOT NULL,"
    " `id_un` int UNSIGNED NOT NULL, `ordre` int UNSIGNED NOT NULL,"
    " UNIQUE KEY `id_db` (`id_db`, `id_ind`, `id_un`))"
    " ENGINE=MyISAM DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci",

    "CREATE TABLE `lieu` (`id_db` int UNSIGNED NOT NULL, `id_lieu` int UNSIGNED NOT NULL,"
    " `lieu` char(70) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_520_ci NOT NULL,"
    " `lieu_norm` char(70) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_520_ci NOT NULL,"
    " PRIMARY KEY (`id_db`, `id_lieu`) USING BTREE)"
    " ENGINE=MyISAM AUTO_INCREMENT=180 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci",

    "CREATE TABLE `trace` (`etiq` char(12) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_520_ci"
    " NOT NULL, `valeur` char(30) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_520_ci NOT NULL,"
    " `description` char(60) NOT NULL, PRIMARY KEY (`etiq`), UNIQUE KEY `mnemo` (`etiq`))"
    " ENGINE=MyISAM DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci",

    "INSERT INTO `trace` (`etiq`, `valeur`, `description`) VALUES"
    " ('bdd_active', '', 'Id de la base de données en cours d''utilisation'),"
    " ('mef_info', 'pndt:#()', 'Options de mise en forme des infos individus'),"
    " ('rep_import', '', 'Dernier répertoire utilisé pour l''importation'),"
    " ('ret_rech', '', 'Id de la personne choisie dans l''écran de recherche')",
};

// Creates the database of `prm` (which must not exist yet: a first
// connection would create it with the current schema) with the narrow
// schema and its four trace rows.
inline void creer_base_etroite(const ParamsConnexion& prm) {
  const Resultat<MYSQL*> connexion = connecter_mysql(prm, false);
  MYSQL* serveur = *connexion;
  ASSERT_TRUE(serveur) << connexion.message();
  const Reponse base = executer_mysql(
      serveur, "CREATE DATABASE `" + prm.database + "` DEFAULT CHARACTER SET utf8mb4", {});
  mysql_close(serveur);
  ASSERT_TRUE(base.statut.ok()) << base.statut.message();
  const Resultat<MYSQL*> connexion_base = connecter_mysql(prm, true);
  MYSQL* db = *connexion_base;
  ASSERT_TRUE(db) << connexion_base.message();
  for (const char* sql : kSchemaEtroit) {
    const Reponse r = executer_mysql(db, sql, {});
    EXPECT_TRUE(r.statut.ok()) << sql << "\n" << r.statut.message();
  }
  mysql_close(db);
}

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_COMMUN_SCHEMA_MYSQL_ETROIT_H_
