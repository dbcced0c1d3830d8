/*
 * Locates arbrix.ini, either through the ARBRIX_CONFIG override or under the home folder, and
 * reads start-up settings from it. These settings are: whether section Database names a supported
 * store, the version text with its default and the 0.914 threshold, and the connection and PDF
 * parameters. Missing keys read as empty strings through valeur_ou_vide. The version functions
 * write the file back at the path they are given.
 */
#include "app/config.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace arbrix {

namespace {

constexpr const char* kSansDatabaseTitre = "Fichier .ini !!!!";
constexpr const char* kSansDatabaseTexte =
    "Le fichier arbrix.ini est absent !\nVeuillez effectuer la procédure de configuration.";

const char* fichier_impose() {
  const char* chemin = std::getenv("ARBRIX_CONFIG");
  // An empty ARBRIX_CONFIG counts as unset.
  return chemin && *chemin ? chemin : nullptr;
}

std::string valeur_ou_vide(const IniFile& ini, std::string_view section, std::string_view cle) {
  return ini.valeur(section, cle).value_or("");
}

}  // namespace

std::string dossier_personnel() {
  // "." is the last resort when neither HOME nor the account entry gives a folder.
  std::string home = ".";
  if (const char* env = std::getenv("HOME"); env && *env) {
    home = env;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

std::string dossier_config() {
  if (const char* impose = fichier_impose()) {
    std::string chemin(impose);
    size_t barre = chemin.rfind('/');
    // The override's folder keeps its final "/": "/tmp/x/a.ini" gives "/tmp/x/", and a bare
    // "a.ini" gives "./".
    return barre == std::string::npos ? std::string("./") : chemin.substr(0, barre + 1);
  }
  std::string home = dossier_personnel();
  // Only a home of "/" still ends with "/", giving "/Arbrix/config/".
  if (home.back() != '/') home += '/';
  return home + "Arbrix/config/";
}

std::string chemin_config() {
  if (const char* impose = fichier_impose()) return impose;
  return dossier_config() + "arbrix.ini";
}

VerifConfig verifier_config(const IniFile& ini, std::ostream& console) {
  VerifConfig v;
  if (!ini.a_section("Database")) {
    v.etat = VerifConfig::Etat::SansDatabase;
    v.titre = kSansDatabaseTitre;
    v.texte = kSansDatabaseTexte;
    return v;
  }
  std::string type = valeur_ou_vide(ini, "Database", "type");
  // The comparison is exact and case-sensitive, so "sqlite" is an unknown type.
  if (type == kTypeSqlite) {
    v.dialecte = Dialecte::Sqlite;
  } else if (type == kTypeMysql) {
    v.dialecte = Dialecte::MySql;
  } else {
    // dialecte keeps its default here, so callers must look at etat.
    v.etat = VerifConfig::Etat::TypeInconnu;
    console << "\nLe type de base de données '" << type << "' n'est pas pris en charge !\n"
            << "Liste des types de base de données actuellement pris en charge : " << kTypeMysql << " "
            << kTypeSqlite << "\n";
    console.flush();
  }
  return v;
}

Resultat<std::string> assurer_version(IniFile& ini, const std::string& chemin) {
  // An existing version is returned unchanged, whatever its text, and nothing is written.
  if (std::optional<std::string> version = ini.valeur("Version", "version")) return *version;
  ini.fixer("Version", "version", "0.913");
  Statut ecrit = ini.ecrire(chemin);
  // The failed write still carries "0.913", so start-up can go on with it.
  if (!ecrit.ok()) return {ecrit, "0.913"};
  return std::string("0.913");
}

bool version_avant_0914(const std::string& version) {
  size_t debut = version.find_first_not_of(" \t");
  size_t fin = version.find_last_not_of(" \t");
  // An empty or blank text counts as below 0.914.
  if (debut == std::string::npos) return true;
  const char* premier = version.data() + debut;
  const char* dernier = version.data() + fin + 1;
  // from_chars refuses a leading "+", so one is skipped: " +0.92 " reads as 0.92, which is not
  // below.
  if (*premier == '+') ++premier;
  double valeur = 0;
  auto [fin_lue, ec] = std::from_chars(premier, dernier, valeur, std::chars_format::general);
  // Any trailing text counts as below, as do infinity and NaN. For example, "1.0.2" stops at its
  // second "." and therefore counts as below.
  if (ec != std::errc() || fin_lue != dernier || !std::isfinite(valeur)) return true;
  return valeur < 0.914;
}

Statut noter_version_0914(IniFile& ini, const std::string& chemin) {
  ini.fixer("Version", "version", "0.914");
  return ini.ecrire(chemin);
}

ParamsConnexion params_connexion(const IniFile& ini, Dialecte dialecte) {
  ParamsConnexion p;
  p.dialecte = dialecte;
  // Only the chosen dialect's keys are read; the other fields keep their defaults.
  if (dialecte == Dialecte::Sqlite) {
    p.dbfile = valeur_ou_vide(ini, kTypeSqlite, "dbfile");
  } else {
    p.host = valeur_ou_vide(ini, kTypeMysql, "host");
    p.database = valeur_ou_vide(ini, kTypeMysql, "database");
    p.user = valeur_ou_vide(ini, kTypeMysql, "user");
    p.password = valeur_ou_vide(ini, kTypeMysql, "password");
  }
  return p;
}

std::string dossier_pdf(const IniFile& ini) { return valeur_ou_vide(ini, "pdf", "path"); }

// The file is read again on each call.
std::string dossier_pdf_configure() { return dossier_pdf(IniFile::lire(chemin_config())); }

}  // namespace arbrix
