#include "lists/fichier_source.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "lists/export_anonyme.h"
#include "lists/lecture_echouee.h"

namespace arbrix {

namespace {

// The identity of the file `chemin` leads to (links followed); nullopt when
// there is none.
std::optional<std::pair<dev_t, ino_t>> identite(const std::string& chemin) {
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) return std::nullopt;
  return std::make_pair(etat.st_dev, etat.st_ino);
}

std::string nom_de(const std::string& chemin) {
  return std::filesystem::path(chemin).filename().string();
}

Statut nom_invalide() { return Statut::saisie(kMsgNomExportInvalide, kTitreNomExportRefuse); }

}  // namespace

Statut refuser_fichier_source(const std::string& cible, const std::vector<SourceJeu>& sources) {
  const auto cible_id = identite(cible);
  if (!cible_id) return {};
  for (const SourceJeu& source : sources) {
    if (identite(source.chemin) == cible_id) {
      return Statut::saisie(msg_fichier_source(nom_de(cible), source.description), kTitreNomExportRefuse);
    }
  }
  return {};
}

Statut refuser_fichier_source(Sql& magasin, const std::string& cible) {
  const Resultat<std::vector<SourceJeu>> sources = magasin.sources_bdd();
  if (!sources.ok()) {
    return Statut::base("Les fichiers d'où viennent les jeux de données n'ont pas pu être lus :\n" +
                            sources.message(),
                        kTitreProblemeAcces)
        .avec_origine(sources.statut());
  }
  return refuser_fichier_source(cible, *sources);
}

std::string msg_fichier_source(const std::string& nom, const std::string& description) {
  return "Le fichier " + nom + " est le fichier GEDCOM importé dans le jeu de données « " + description +
         " » : la copie anonymisée ne peut pas le remplacer.\nChoisissez un autre nom.";
}

Resultat<bool> fichier_existant(const std::string& cible) {
  struct stat etat {};
  if (::lstat(cible.c_str(), &etat) != 0) {
    if (errno == ENOENT) return false;
    return nom_invalide();
  }
  if (S_ISREG(etat.st_mode)) return true;
  if (!S_ISLNK(etat.st_mode)) return nom_invalide();
  // A link: what it leads to decides; one that leads nowhere is replaced.
  if (::stat(cible.c_str(), &etat) != 0) return true;
  if (S_ISREG(etat.st_mode)) return true;
  return nom_invalide();
}

Resultat<bool> cible_export(Sql& magasin, const std::string& cible) {
  if (Statut refus = refuser_fichier_source(magasin, cible); !refus.ok()) return refus;
  return fichier_existant(cible);
}

std::string msg_remplacer_fichier(const std::string& nom) {
  return "Le fichier " + nom + " existe déjà dans ce dossier.\nVoulez-vous le remplacer par la copie anonymisée ?";
}

}  // namespace arbrix
