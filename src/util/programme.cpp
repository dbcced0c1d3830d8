#include "util/programme.h"

#include <filesystem>

#include "util/installation.h"

namespace arbrix {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMarqueurDonnees = "a-logo.png";

std::string avec_separateur(const fs::path& dossier) {
  std::string texte = dossier.lexically_normal().string();
  if (texte.empty() || texte.back() != '/') texte += '/';
  return texte;
}

bool existe(const fs::path& chemin) {
  std::error_code ec;
  return fs::exists(chemin, ec);
}

}  // namespace

std::string dossier_du_programme() {
  std::error_code ec;
  const fs::path programme = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  return programme.parent_path().string() + "/";
}

std::string dossier_des_donnees(const std::string& dossier_programme) {
  if (dossier_programme.empty()) return "";
  const fs::path programme(dossier_programme);
  for (const fs::path& candidat : {programme, programme / kDonneesDepuisBin,
                                   programme / kDonneesDepuisAuxiliaires}) {
    if (existe(candidat / kMarqueurDonnees)) return avec_separateur(candidat);
  }
  return avec_separateur(programme);
}

std::string dossier_des_donnees() {
  static const std::string dossier = dossier_des_donnees(dossier_du_programme());
  return dossier;
}

std::string chemin_auxiliaire(const std::string& dossier_programme, const std::string& nom) {
  const fs::path programme(dossier_programme);
  const fs::path installe = programme / kAuxiliairesDepuisBin / nom;
  if (!existe(programme / nom) && existe(installe)) return installe.lexically_normal().string();
  return (programme / nom).lexically_normal().string();
}

std::string chemin_auxiliaire(const std::string& nom) {
  return chemin_auxiliaire(dossier_du_programme(), nom);
}

}  // namespace arbrix
