#include "lists/ascendance_documents.h"

#include <filesystem>
#include <regex>

#include "lists/lecture_echouee.h"
#include "lists/notice_resultat.h"

namespace arbrix {
namespace {

constexpr const char* kNomAscendance = "Ascendance.pdf";
constexpr const char* kNomNotice = "Info.pdf";

bool document_d_une_creation(const std::string& nom) {
  static const std::regex kAscendance("Ascendance(_(0|[1-9][0-9]*))?\\.pdf");
  return nom == kNomNotice || std::regex_match(nom, kAscendance);
}

Statut fichier_ferme(const std::string& chemin) {
  return Statut::fichier("Fermez le fichier\n" + chemin +
                             "\n(à moins qu'il n'y ait un problème de droit d'accès à ce répertoire)"
                             "\n\nRelancez ensuite la création.",
                         kTitreProblemeAcces);
}

Statut supprimer_anciens(const std::string& dossier) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> anciens;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (document_d_une_creation(it->path().filename().string())) anciens.push_back(it->path());
  }
  if (ec) {
    return Statut::fichier("Le répertoire " + dossier + " ne peut pas être lu :\n" + ec.message(),
                           kTitreProblemeAcces)
        .avec_numero(ec.value());
  }
  for (const fs::path& ancien : anciens) {
    if (!fs::remove(ancien, ec) && ec) {
      return Statut::fichier("Le fichier\n" + ancien.string() + "\nn'a pas pu être supprimé : " +
                                 ec.message() + "\n\nRelancez ensuite la création.",
                             kTitreProblemeAcces)
          .avec_numero(ec.value());
    }
  }
  return {};
}

// Deletes the documents a creation that failed had written.
void retirer(const std::vector<std::string>& documents) {
  std::error_code ec;
  for (const std::string& document : documents) std::filesystem::remove(document, ec);
}

// A failure to save a document or the notice.
Statut ecriture_echouee(const Statut& ecrit) {
  return Statut::fichier(ecrit.message(), kTitreProblemeAcces).avec_numero(ecrit.numero());
}

}  // namespace

std::string fichier_ascendance(const std::string& dossier, std::size_t k) {
  if (k <= 1) return chemin_dans(dossier, kNomAscendance);
  return chemin_dans(dossier, "Ascendance_" + std::to_string(k) + ".pdf");
}

std::string fichier_notice(const std::string& dossier) { return chemin_dans(dossier, kNomNotice); }

Statut verifier_choix(const ChoixAscendance& choix) {
  if (choix.id_pref <= 0) return Statut::saisie(kMsgSansReference, kTitreOups);
  if (choix.type == TypeAscendance::ancetre && choix.id_anc <= 0) return Statut::saisie(kMsgSansAncetre, kTitreOups);
  return {};
}

Statut preparer_dossier(const std::string& dossier) {
  const std::string premier = fichier_ascendance(dossier, 1);
  if (!fichier_dispo(premier)) return fichier_ferme(premier);
  return supprimer_anciens(chemin_dans(dossier, ""));
}

CreationAscendance creer_ascendance(LectureArbre& arbre, Id id_db, const OptionsAffichage& options,
                                    const DossierPdf& sortie, const ChoixAscendance& choix,
                                    std::stop_token arret, const ProgressionListe& progression) {
  auto progresser = [&](std::size_t fait, std::size_t total) {
    if (progression) progression(fait, total);
  };
  if (Statut refus = verifier_choix(choix); !refus.ok()) return refus;
  if (Statut refus = preparer_dossier(sortie.dossier); !refus.ok()) return refus;

  progresser(0, 0);
  Resultat<ResultatAscendance> recherche = Rechercher(arbre, options).cherche(
      id_db, choix.id_pref, choix.type, choix.id_anc, choix.profondeur, arret);
  DocumentsAscendance creation{{}, recherche->boucle};
  if (!recherche.ok()) return {recherche.statut(), std::move(creation)};

  EnteteDocument entete{recherche->titre, recherche->sous_titres, sortie.logo};
  const std::size_t total = recherche->lignes.size();
  for (std::size_t k = 1; k <= total; ++k) {
    if (arret.stop_requested()) {
      retirer(creation.documents);
      return {Statut::interrompu(), DocumentsAscendance{{}, std::move(creation.boucle)}};
    }
    const Lignee& ligne = recherche->lignes[k - 1];
    if (ligne.empty()) {
      entete.sous_titres.push_back("");
      entete.sous_titres.push_back("Aucun résultat...");
    }
    const std::string chemin = fichier_ascendance(sortie.dossier, k);
    const Statut ecrit = creer_document(arbre, id_db, options, ligne, chemin, entete, choix.contenu);
    if (ecrit.code() == Code::Base) {
      retirer(creation.documents);
      return {lecture_echouee(ecrit), DocumentsAscendance{{}, std::move(creation.boucle)}};
    }
    if (!ecrit.ok()) return {ecriture_echouee(ecrit), std::move(creation)};
    creation.documents.push_back(chemin);
    progresser(k, total);
  }
  const std::string notice = fichier_notice(sortie.dossier);
  const Statut ecrite = creer_notice(notice, sortie.dossier, total, sortie.logo);
  if (!ecrite.ok()) return {ecriture_echouee(ecrite), std::move(creation)};
  creation.documents.push_back(notice);
  return creation;
}

}  // namespace arbrix
