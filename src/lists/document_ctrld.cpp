#include "lists/document_ctrld.h"

#include <algorithm>

#include "lists/pdf.h"

namespace arbrix {

namespace {

constexpr double kGauche = 10;
constexpr double kHautLignes = 20;
constexpr double kEcartLignes = 5;
constexpr const char* kRetrait = "        ";
constexpr const char* kSuite = " (suite)";

// Where the page label's cell begins: its text stays centred near the right
// edge as the number grows.
double x_numero_page(int num_page) {
  if (num_page < 10) return 177;
  if (num_page < 100) return 176;
  return 175;
}

std::string entete_entree(const EntreeControle& entree) {
  return " #" + std::to_string(entree.id_ind) + " - " + entree.patronyme + ", " + entree.prenom;
}

// The page lines being filled, and the pages already full.
class MiseEnPages {
 public:
  void placer(const EntreeControle& entree) {
    if (!page_.empty() && page_.size() + 1 + entree.lignes.size() > kLignesParPage) tourner();
    const std::string entete = entete_entree(entree);
    page_.push_back(entete);
    for (const std::string& ligne : entree.lignes) {
      if (page_.size() == kLignesParPage) {
        tourner();
        page_.push_back(entete + kSuite);
      }
      page_.push_back(kRetrait + ligne);
    }
  }

  std::vector<std::vector<std::string>> finir() {
    tourner();
    return std::move(pages_);
  }

 private:
  void tourner() {
    pages_.push_back(std::move(page_));
    page_.clear();
  }

  std::vector<std::string> page_;
  std::vector<std::vector<std::string>> pages_;
};

}  // namespace

std::vector<std::vector<std::string>> pages_ctrld(const DatesAControler& liste) {
  MiseEnPages mise_en_pages;
  for (const EntreeControle& entree : liste.entrees()) mise_en_pages.placer(entree);
  return mise_en_pages.finir();
}

void une_page(DocumentPdf& doc, int num_page, const std::string& titre,
              const std::vector<std::string>& lignes, const CadrePageCtrld& cadre) {
  doc.nouvelle_page();
  doc.marges(0, 0, 0);
  dessiner_entete(doc, titre, cadre.horodatage, num_page, x_numero_page(num_page), cadre.logo);
  doc.police(11);
  const std::vector<std::string> rien{kRienASignaler};
  const std::vector<std::string>& a_ecrire = lignes.empty() ? rien : lignes;
  const std::size_t n = std::min(a_ecrire.size(), kLignesParPage);
  for (std::size_t i = 0; i < n; ++i) {
    doc.position(kGauche, kHautLignes + kEcartLignes * static_cast<double>(i));
    doc.cellule(0, 0, a_ecrire[i]);
  }
  dessiner_pied(doc);
}

Statut ecrire_document_ctrld(const std::vector<std::vector<std::string>>& pages,
                             const std::string& chemin, const CadrePageCtrld& cadre) {
  DocumentPdf doc;
  doc.titre_document(kTitreControleDates);
  doc.createur(kCreateurPdf);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    une_page(doc, static_cast<int>(i + 1), kTitreControleDates, pages[i], cadre);
  }
  return doc.enregistrer(chemin);
}

}  // namespace arbrix
