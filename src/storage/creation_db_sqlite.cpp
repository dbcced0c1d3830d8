#include "storage/creation_db_sqlite.h"

#include "storage/connexion_sqlite.h"
#include "storage/console_erreur.h"
#include "storage/trace_initiale.h"

namespace arbrix::sqlite {

namespace {

constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS bdd (id_db INTEGER PRIMARY KEY, description TEXT,"
    " dthr_creation TEXT)",

    "CREATE TABLE IF NOT EXISTS individu (id_db INTEGER, id_ind INTEGER, prenom TEXT,"
    " patronyme TEXT, sexe TEXT,"
    " dtn_q TEXT, dtn_t TEXT, dtn_d TEXT, dtn_c TEXT, dtn_d2 TEXT, dtn_c2 TEXT, nais_lieu INTEGER,"
    " dtd_q TEXT, dtd_t TEXT, dtd_d TEXT, dtd_c TEXT, dtd_d2 TEXT, dtd_c2 TEXT, dec_lieu INTEGER,"
    " id_union_parents INTEGER, pre_norm TEXT, pat_norm TEXT,"
    " PRIMARY KEY (id_db, id_ind))",

    "CREATE TABLE IF NOT EXISTS lieu (id_db INTEGER, id_lieu INTEGER, lieu TEXT, lieu_norm TEXT,"
    " PRIMARY KEY (id_lieu, id_db))",

    "CREATE TABLE IF NOT EXISTS unio (id_db INTEGER, id_union INTEGER, id_mari INTEGER,"
    " id_fem INTEGER,"
    " dtu_q TEXT, dtu_t TEXT, dtu_d TEXT, dtu_c TEXT, dtu_d2 TEXT, dtu_c2 TEXT, union_lieu INTEGER,"
    " dts_q TEXT, dts_t TEXT, dts_d TEXT, dts_c TEXT, dts_d2 TEXT, dts_c2 TEXT,"
    " PRIMARY KEY (id_db, id_union))",

    "CREATE TABLE IF NOT EXISTS indi_union (id_db INTEGER, id_un INTEGER, id_ind INTEGER,"
    " ordre INTEGER, PRIMARY KEY (id_db, id_un, id_ind))",

    "CREATE TABLE IF NOT EXISTS uni_enf (id_db INTEGER, id_union INTEGER, id_enfant INTEGER,"
    " num_enfant INTEGER, type_filia TEXT, PRIMARY KEY (id_db, id_union, id_enfant))",

    "CREATE TABLE IF NOT EXISTS gedcom (id_db INTEGER, ligne INTEGER, info TEXT,"
    " PRIMARY KEY (id_db, ligne))",

    "CREATE TABLE IF NOT EXISTS trace (etiq TEXT PRIMARY KEY, valeur TEXT, description TEXT)",
};

// Writes a failed statement's error on the console; gives the failure to
// return, with the same lines and the library's error number.
Statut signaler(std::ostream& console, const Statut& echec) {
  return Statut::base(signaler_erreur_bdd(console, "", echec.message())).avec_origine(echec);
}

Statut creer_tables(sqlite3* db, std::ostream& console) {
  for (const char* sql : kTables) {
    Reponse r = executer_sqlite(db, sql, {});
    if (!r.statut.ok()) return signaler(console, r.statut);
  }
  return {};
}

Statut inserer_trace(sqlite3* db, std::ostream& console) {
  Reponse r = executer_sqlite(db, "BEGIN", {});
  for (const LigneTrace& t : kTraceSqlite) {
    if (!r.statut.ok()) break;
    r = executer_sqlite(db, "INSERT INTO trace (etiq, valeur, description) VALUES (?, ?, ?)",
                        {t.etiq, t.valeur, t.description});
  }
  if (r.statut.ok()) r = executer_sqlite(db, "COMMIT", {});
  if (r.statut.ok()) return {};
  if (!sqlite3_get_autocommit(db)) executer_sqlite(db, "ROLLBACK", {});
  return signaler(console, r.statut);
}

}  // namespace

Statut creation_db(const std::string& db_file, std::ostream& console) {
  const Resultat<sqlite3*> ouverture = ouvrir_sqlite(db_file);
  if (!ouverture.ok()) return signaler(console, ouverture.statut());
  sqlite3* db = *ouverture;
  Statut statut = creer_tables(db, console);
  if (statut.ok()) statut = inserer_trace(db, console);
  sqlite3_close(db);
  return statut;
}

}  // namespace arbrix::sqlite
