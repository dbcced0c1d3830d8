/*
 * Runs the start-up without windows: reads the configuration, checks its store type, derives the
 * connection parameters and makes sure a version entry exists. Once a connection is open, it
 * applies the 0.914 store update. Failures come back inside Resultat together with the partly
 * filled Demarrage.
 */
#include "app/demarrage.h"

#include <filesystem>

#include "app/config.h"

namespace arbrix {

bool configuration_presente() {
  std::error_code ec;
  // The error_code overload does not throw; an error counts as no file.
  return std::filesystem::is_regular_file(chemin_config(), ec);
}

Resultat<Demarrage> demarrer(std::ostream& console) {
  Demarrage d;
  d.chemin = chemin_config();
  d.ini = IniFile::lire(d.chemin);
  const VerifConfig verif = verifier_config(d.ini, console);
  switch (verif.etat) {
    case VerifConfig::Etat::SansDatabase:
      return {Statut::saisie(verif.texte, verif.titre), std::move(d)};
    case VerifConfig::Etat::TypeInconnu:
      d.type_inconnu = true;
      return {Statut::saisie({}), std::move(d)};
    case VerifConfig::Etat::Ok:
      break;
  }
  d.dialecte = verif.dialecte;
  d.prm = params_connexion(d.ini, d.dialecte);
  Resultat<std::string> version = assurer_version(d.ini, d.chemin);
  d.ecriture_version = version.statut();
  // The version is kept even when its rewrite failed; ecriture_version tells the caller.
  d.version = *version;
  return d;
}

bool mettre_a_jour_0914(Demarrage& d, Sql& connexion, std::ostream& console) {
  if (!connexion.connecte()) return false;
  // The file's value is read again, with d.version as the fallback.
  const std::string version = d.ini.valeur("Version", "version").value_or(d.version);
  if (!version_avant_0914(version)) return false;
  if (Statut maj = connexion.maj_0914(); !maj.ok()) {
    console << maj.message() << "\n";
    return false;
  }
  // The file is rewritten only after maj_0914 succeeded, so a failed update is retried at the next
  // start.
  if (Statut note = noter_version_0914(d.ini, d.chemin); !note.ok()) {
    console << note.message() << "\n";
    return false;
  }
  d.version = "0.914";
  return true;
}

}  // namespace arbrix
