#include "app/preparation_import.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <vector>

namespace arbrix {

bool extension_ged(std::string_view chemin) {
  const auto point = chemin.rfind('.');
  if (point == std::string_view::npos) return false;
  std::string ext(chemin.substr(point + 1));
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == "ged";
}

bool description_valide(std::string_view description) {
  return !description.empty() && description != kDescriptionParDefaut;
}

std::string verifier_demande_import(std::string_view fichier, std::string_view description) {
  if (fichier.empty()) return std::string(kMsgSansFichier);
  if (!description_valide(description)) return std::string(kMsgSansDescription);
  return {};
}

std::string dossier_du_fichier(std::string_view chemin) {
  const char separateur = chemin.find('\\') != std::string_view::npos ? '\\' : '/';
  const auto pos = chemin.rfind(separateur);
  if (pos == std::string_view::npos) return {};
  return std::string(chemin.substr(0, pos));
}

std::string retenir_dossier(Sql& connexion, std::string_view chemin_fichier) {
  std::string dossier = dossier_du_fichier(chemin_fichier);
  if (dossier != connexion.trace_d_repertoire()) connexion.trace_s_repertoire(dossier);
  return dossier;
}

std::string horodatage_local() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  char texte[32];
  std::strftime(texte, sizeof texte, "%Y-%m-%d %H:%M:%S", &local);
  return texte;
}

Id creer_jeu_import(Sql& connexion, const std::string& description, bool rendre_active) {
  const bool premier = connexion.infos_bdd().nbr == 0;
  const Id id = connexion.nouvel_id_bdd();
  if (id <= 0) return 0;
  // The row is made inactive, then activated once it is known to exist, so
  // that a refused row (a description too long for MySQL) never becomes the
  // active dataset nor receives an import.
  connexion.sauver_new_db(id, description, horodatage_local(), false);
  const std::vector<Id> jeux = connexion.infos_bdd().id;
  if (std::find(jeux.begin(), jeux.end(), id) == jeux.end()) return 0;
  if (premier || rendre_active) connexion.trace_bdd_act(id);
  return id;
}

}  // namespace arbrix
