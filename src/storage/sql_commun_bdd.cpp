// Datasets and remembered settings (tables bdd and trace).
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>

#include "storage/console_erreur.h"
#include "storage/sql_commun.h"

namespace arbrix {

namespace {

// bdd_active as stored: a decimal number, possibly padded with blanks. Any
// other text names no dataset.
Id id_decimal(std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  Id id = 0;
  auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), id);
  if (ec != std::errc() || fin != texte.data() + texte.size()) return 0;
  return id;
}

// Where the import screen starts when no folder is remembered: the user's
// home folder (the described "c:\" has no meaning on this system).
std::string repertoire_defaut() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

}  // namespace

bool SqlCommun::ecrire(std::string_view sql, const std::vector<Valeur>& params, bool import,
                       std::string_view message) {
  avant_ecriture(import);
  Resultat r = executer(sql, params);
  if (!r.ok) signaler_erreur_bdd(message, r.erreur);
  return r.ok;
}

std::optional<std::string> SqlCommun::lire_trace(const char* etiq, std::string_view message) {
  auto ligne = lire_ligne("SELECT valeur FROM trace WHERE etiq = ?", {std::string(etiq)}, message);
  if (!ligne) return std::nullopt;
  return texte_de((*ligne)[0]);
}

bool SqlCommun::lire_jeux(std::vector<JeuDonnees>& jeux) {
  Resultat r = executer(sql_liste_bdd(), {});
  if (!r.ok) {
    signaler_erreur_bdd("Problème d'accès à la table 'bdd' ! (liste)", r.erreur);
    return false;
  }
  for (const Ligne& ligne : r.lignes) {
    jeux.push_back({entier_de(ligne[0]).value_or(0), texte_de(ligne[1]), texte_de(ligne[2])});
  }
  return true;
}

std::vector<JeuDonnees> SqlCommun::liste_bdd() {
  std::vector<JeuDonnees> jeux;
  if (!lire_jeux(jeux)) jeux.clear();
  return jeux;
}

InfosBdd SqlCommun::infos_bdd() {
  InfosBdd infos;
  if (auto actif = lire_trace("bdd_active", "Problème d'accès à la table 'trace' (info bdd) !")) {
    infos.id_encours = id_decimal(*actif);
  }
  std::vector<JeuDonnees> jeux;
  if (!lire_jeux(jeux)) return infos;
  int position = 0;
  for (const JeuDonnees& jeu : jeux) {
    infos.liste.push_back(jeu.description);
    infos.id.push_back(jeu.id_db);
    if (jeu.id_db == infos.id_encours) {
      infos.idx = position;
      infos.descr = jeu.description;
      infos.date = jeu.date;
    }
    ++position;
  }
  infos.nbr = position;
  return infos;
}

Id SqlCommun::nouvel_id_bdd() {
  Resultat r = executer("SELECT MAX(id_db) FROM bdd", {});
  if (!r.ok) {
    signaler_erreur_bdd("Problème d'accès à la table 'bdd'", r.erreur);
    return 0;
  }
  if (r.lignes.empty()) return 1;
  return entier_de(r.lignes.front()[0]).value_or(0) + 1;
}

void SqlCommun::sauver_new_db(Id id_db, const std::string& descr, const std::string& dthr_cree,
                              bool est_active) {
  ecrire("INSERT INTO bdd (id_db, description, dthr_creation) VALUES (?, ?, ?)",
         {id_db, descr, dthr_cree}, false, "Problème à l'insertion dans la table 'bdd'");
  if (est_active) trace_bdd_act(id_db);
}

void SqlCommun::bdd_renom(Id bdd_id, const std::string& descr) {
  ecrire("UPDATE bdd SET description = ? WHERE id_db = ?", {descr, bdd_id}, false,
         "Erreur lors de l'accès à la table 'bdd' : ");
}

void SqlCommun::bdd_suppr(Id bdd_id) {
  static constexpr const char* kSuppressions[] = {
      "DELETE FROM bdd WHERE id_db = ?",        "DELETE FROM gedcom WHERE id_db = ?",
      "DELETE FROM indi_union WHERE id_db = ?", "DELETE FROM individu WHERE id_db = ?",
      "DELETE FROM lieu WHERE id_db = ?",       "DELETE FROM uni_enf WHERE id_db = ?",
      "DELETE FROM unio WHERE id_db = ?",
  };
  avant_ecriture(false);
  Resultat r = debut_transaction();
  for (const char* sql : kSuppressions) {
    if (!r.ok) break;
    r = executer(sql, {bdd_id});
  }
  if (r.ok) r = valider_transaction();
  if (!r.ok) {
    // All or nothing: a half-deleted dataset would be worse than none.
    annuler_transaction();
    throw ErreurSql(r.erreur);
  }
}

void SqlCommun::trace_bdd_act(Id id_db) {
  ecrire("UPDATE trace SET valeur = ? WHERE etiq = ?", {std::to_string(id_db), "bdd_active"},
         false, "Problème d'accès à la table 'trace' !");
}

std::string SqlCommun::trace_d_repertoire() {
  auto rep = lire_trace("rep_import", "Problème d'accès à la table 'trace'.");
  if (!rep || rep->empty()) return repertoire_defaut();
  return *rep;
}

void SqlCommun::trace_s_repertoire(const std::string& valeur) {
  ecrire("UPDATE trace SET valeur = ? WHERE etiq = ?", {valeur, "rep_import"}, false,
         "Erreur lors de l'accès à la table 'trace' : ");
}

void SqlCommun::trace_sauver(const std::string& etiq, const std::string& valeur) {
  ecrire("UPDATE trace SET valeur = ? WHERE etiq = ?", {valeur, etiq}, false,
         "Erreur lors de l'accès à la table 'trace' (màj 1 info): ");
}

std::string SqlCommun::mef_info() {
  auto mef = lire_trace("mef_info", "Problème d'accès à la table 'trace'.");
  if (!mef || mef->empty()) return "pn";
  return *mef;
}

void SqlCommun::maj_0914() {
  avant_ecriture(false);
  Resultat r = executer(sql_maj_0914(), {"ret_rech", "",
                                         "Id de la personne choisie dans l'écran de recherche"});
  if (!r.ok) throw ErreurSql(r.erreur);
}

}  // namespace arbrix
