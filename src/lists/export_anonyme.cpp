#include "lists/export_anonyme.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "import/reconnaissance.h"
#include "lists/codage_export.h"
#include "lists/dossier_pdf.h"
#include "lists/filtre_anonyme.h"
#include "lists/vivants_du_fichier.h"
#include "lists/lecture_echouee.h"
#include "util/caracteres_controle.h"
#include "util/fichier_remplace.h"

namespace arbrix {

namespace {

constexpr std::size_t kPasProgression = 20000;

Statut refus(const char* titre, const char* texte) { return Statut::saisie(texte, titre); }

// The lines of the export, encoded once the header has told its character
// set: until then they wait (the header is a few lines). The CHAR line that
// the filter kept aside goes right after the first line, "0 HEAD".
class Ecriture {
 public:
  explicit Ecriture(FichierEnRemplacement& fichier) : fichier_(fichier) {}

  Statut ajouter(std::string_view ligne, const FiltreAnonyme& filtre) {
    ++lignes_;
    if (codage_) return ecrire(ligne);
    en_attente_.emplace_back(ligne);
    return filtre.entete_lu() ? choisir(filtre) : Statut{};
  }

  // Writes what waits still (a file that is all header).
  Statut terminer(const FiltreAnonyme& filtre) { return codage_ ? Statut{} : choisir(filtre); }

  std::size_t lignes() const { return lignes_; }

 private:
  Statut choisir(const FiltreAnonyme& filtre) {
    codage_ = codage_declare(filtre.jeu_de_caracteres(), filtre.version());
    const std::vector<std::string>& lignes_char = filtre.lignes_char();
    if (!en_attente_.empty()) {
      en_attente_.insert(en_attente_.begin() + 1, lignes_char.begin(), lignes_char.end());
      lignes_ += lignes_char.size();
    }
    Statut s = lignes_ > 0 ? fichier_.ecrire(debut_de_fichier(*codage_)) : Statut{};
    for (const std::string& ligne : en_attente_) {
      if (s.ok()) s = ecrire(ligne);
    }
    en_attente_.clear();
    return s;
  }

  Statut ecrire(std::string_view ligne) {
    octets_.clear();
    ajouter_ligne(*codage_, ligne, octets_);
    return fichier_.ecrire(octets_);
  }

  FichierEnRemplacement& fichier_;
  std::optional<CodageExport> codage_;
  std::vector<std::string> en_attente_;
  std::string octets_;  // one line encoded
  std::size_t lignes_ = 0;
};

// A failure of the store (Code::Base) or of the file (Code::Fichier, for any
// other kind), under the title of access problems.
Statut echec(const Statut& statut) {
  const Code code = statut.code() == Code::Base ? Code::Base : Code::Fichier;
  return Statut::echec(code, statut.message(), kTitreProblemeAcces).avec_numero(statut.numero());
}

// The reads of a dataset's raw lines, one or two, with one progress over
// them all and the stop checked as they go.
class Lecture {
 public:
  Lecture(LectureArbre& arbre, Id id_db, std::size_t total, std::stop_token arret,
          const ProgressionListe& progression)
      : arbre_(arbre), id_db_(id_db), total_(total), arret_(std::move(arret)), progression_(progression) {
    if (progression_) progression_(0, total_);
  }

  // Hands every line to `par_ligne` until it fails. Fails as
  // exporter_anonyme does: its failure, the store's, or a stop.
  Statut lire(const std::function<Statut(std::string_view)>& par_ligne) {
    Statut ecrit;
    bool arrete = false;
    const Statut lu = arbre_.lignes_gedcom(id_db_, [&](Id, std::string_view info) {
      if (arrete || !ecrit.ok()) return;  // the rows still come; nothing more is done with them
      if (++lues_ % kPasProgression == 0) {
        if (arret_.stop_requested()) {
          arrete = true;
          return;
        }
        if (progression_) progression_(lues_, total_);
      }
      ecrit = par_ligne(info);
    });
    if (arrete || arret_.stop_requested()) return Statut::interrompu();
    if (!lu.ok()) return echec(lu);
    if (!ecrit.ok()) return echec(ecrit);
    return {};
  }

 private:
  LectureArbre& arbre_;
  const Id id_db_;
  const std::size_t total_;
  const std::stop_token arret_;
  const ProgressionListe& progression_;
  std::size_t lues_ = 0;
};

}  // namespace

Resultat<FichierExport> preparer_fichier_export(const std::string& dossier, std::string_view saisi) {
  if (saisi.empty()) return refus(kTitreNomExportManquant, kMsgNomExportManquant);
  if (contient_controle(dossier)) return refus(kTitreNomExportRefuse, kMsgDossierExportInvalide);
  std::string nom(saisi);
  if (nom.find('.') == std::string::npos) nom += ".ged";
  if (!extension_ged(nom)) return refus(kTitreNomExportRefuse, kMsgExtensionExport);
  if (nom.find('/') != std::string::npos || contient_controle(nom)) {
    return refus(kTitreNomExportRefuse, kMsgNomExportInvalide);
  }
  std::string chemin = chemin_dans(dossier, nom);
  if (!fichier_dispo(chemin)) return refus(kTitreNomExportRefuse, kMsgNomExportInvalide);
  return FichierExport{std::move(nom), std::move(chemin)};
}

std::string date_d_export(const std::tm& jour) {
  static constexpr const char* kMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d %s %04d", jour.tm_mday, kMois[std::clamp(jour.tm_mon, 0, 11)],
                jour.tm_year + 1900);
  return texte;
}

Resultat<BilanExport> exporter_anonyme(LectureArbre& arbre, Id id_db, const FichierExport& fichier,
                                       const std::string& date_du_jour, const ProtectionVivants& vivants,
                                       std::stop_token arret, const ProgressionListe& progression) {
  const Resultat<long> total = arbre.nbr_lignes_gedcom(id_db);
  if (!total.ok()) return echec(total.statut());
  const auto lignes_du_jeu = static_cast<std::size_t>(std::max(*total, 0L));
  Lecture lecture(arbre, id_db, lignes_du_jeu * (vivants.active ? 2 : 1), arret, progression);

  RecordsProteges proteges;
  if (vivants.active) {
    RecensementVivants recensement;
    const Statut lu = lecture.lire([&](std::string_view info) { recensement.lire(info); return Statut{}; });
    if (!lu.ok()) return lu;
    proteges = recensement.conclure(vivants.regle);
  }

  FichierEnRemplacement sortie;
  Statut ecrit = sortie.ouvrir(fichier.chemin, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
  if (!ecrit.ok()) return echec(ecrit);
  FiltreAnonyme filtre(date_du_jour, fichier.nom, vivants.active ? &proteges : nullptr);
  Ecriture ecriture(sortie);
  const Statut lu = lecture.lire([&](std::string_view info) {
    const auto ligne = filtre.filtrer(info);
    return ligne ? ecriture.ajouter(*ligne, filtre) : Statut{};
  });
  if (!lu.ok()) return lu;
  if (const auto trlr = filtre.fin()) ecrit = ecriture.ajouter(*trlr, filtre);
  if (ecrit.ok()) ecrit = ecriture.terminer(filtre);
  if (ecrit.ok()) ecrit = sortie.valider();
  if (!ecrit.ok()) return echec(ecrit);
  return BilanExport{ecriture.lignes(), proteges.personnes};
}

std::string msg_fichier_cree(const std::string& nom, const BilanExport& bilan, bool protection_active) {
  std::string texte =
      "Le fichier " + nom + " a bien été créé.\nIl comporte " + std::to_string(bilan.lignes) + " lignes.\n";
  if (!protection_active) return texte + "Les personnes vivantes y figurent avec leurs dates et lieux.";
  if (bilan.proteges == 0) return texte + "Aucune personne n'y est présumée vivante.";
  if (bilan.proteges == 1) return texte + "1 personne présumée vivante y figure sans dates ni lieux.";
  return texte + std::to_string(bilan.proteges) + " personnes présumées vivantes y figurent sans dates ni lieux.";
}

}  // namespace arbrix
