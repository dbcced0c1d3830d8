#include "lists/ascendance_documents.h"

#include <filesystem>
#include <regex>

#include "lists/notice_resultat.h"

namespace arbrix {
namespace {

constexpr const char* kNomAscendance = "Ascendance.pdf";
constexpr const char* kNomNotice = "Info.pdf";

bool document_d_une_creation(const std::string& nom) {
  static const std::regex kAscendance("Ascendance(_(0|[1-9][0-9]*))?\\.pdf");
  return nom == kNomNotice || std::regex_match(nom, kAscendance);
}

Avis avis_fichier_ferme(const std::string& chemin) {
  return {kTitreProblemeAcces, "Fermez le fichier\n" + chemin +
                           "\n(à moins qu'il n'y ait un problème de droit d'accès à ce répertoire)"
                           "\n\nRelancez ensuite la création."};
}

std::optional<Avis> supprimer_anciens(const std::string& dossier) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> anciens;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (document_d_une_creation(it->path().filename().string())) anciens.push_back(it->path());
  }
  if (ec) {
    return Avis{kTitreProblemeAcces, "Le répertoire " + dossier + " ne peut pas être lu :\n" + ec.message()};
  }
  for (const fs::path& ancien : anciens) {
    if (!fs::remove(ancien, ec) && ec) {
      return Avis{kTitreProblemeAcces, "Le fichier\n" + ancien.string() +
                                   "\nn'a pas pu être supprimé : " + ec.message() +
                                   "\n\nRelancez ensuite la création."};
    }
  }
  return std::nullopt;
}

}  // namespace

std::string fichier_ascendance(const std::string& dossier, std::size_t k) {
  if (k <= 1) return chemin_dans(dossier, kNomAscendance);
  return chemin_dans(dossier, "Ascendance_" + std::to_string(k) + ".pdf");
}

std::string fichier_notice(const std::string& dossier) { return chemin_dans(dossier, kNomNotice); }

std::optional<Avis> verifier_choix(const ChoixAscendance& choix) {
  if (choix.id_pref <= 0) return Avis{kTitreOups, kMsgSansReference};
  if (choix.type == TypeAscendance::ancetre && choix.id_anc <= 0) return Avis{kTitreOups, kMsgSansAncetre};
  return std::nullopt;
}

std::optional<Avis> preparer_dossier(const std::string& dossier) {
  const std::string premier = fichier_ascendance(dossier, 1);
  if (!fichier_dispo(premier)) return avis_fichier_ferme(premier);
  return supprimer_anciens(chemin_dans(dossier, ""));
}

CreationAscendance creer_ascendance(Sql& connexion, Id id_db, const DossierPdf& sortie,
                                    const ChoixAscendance& choix, std::stop_token arret,
                                    const ProgressionListe& progression) {
  CreationAscendance creation;
  auto progresser = [&](std::size_t fait, std::size_t total) {
    if (progression) progression(fait, total);
  };
  if ((creation.refus = verifier_choix(choix))) return creation;
  if ((creation.refus = preparer_dossier(sortie.dossier))) return creation;

  progresser(0, 0);
  ResultatAscendance recherche = Rechercher(connexion).cherche(id_db, choix.id_pref, choix.type,
                                                               choix.id_anc, choix.profondeur, arret);
  creation.boucle = recherche.boucle;
  if (recherche.interrompue) return creation;
  if ((creation.refus = recherche.refus)) return creation;

  EnteteDocument entete{recherche.titre, recherche.sous_titres, sortie.logo};
  const std::size_t total = recherche.lignes.size();
  for (std::size_t k = 1; k <= total; ++k) {
    if (arret.stop_requested()) return creation;
    const Lignee& ligne = recherche.lignes[k - 1];
    if (ligne.empty()) {
      entete.sous_titres.push_back("");
      entete.sous_titres.push_back("Aucun résultat...");
    }
    const std::string chemin = fichier_ascendance(sortie.dossier, k);
    const Statut ecrit = creer_document(connexion, id_db, ligne, chemin, entete, choix.contenu);
    if (!ecrit.ok()) {
      creation.refus = Avis{kTitreProblemeAcces, ecrit.message()};
      return creation;
    }
    creation.documents.push_back(chemin);
    progresser(k, total);
  }
  const std::string notice = fichier_notice(sortie.dossier);
  const Statut ecrite = creer_notice(notice, sortie.dossier, total, sortie.logo);
  if (!ecrite.ok()) {
    creation.refus = Avis{kTitreProblemeAcces, ecrite.message()};
    return creation;
  }
  creation.documents.push_back(notice);
  return creation;
}

}  // namespace arbrix
