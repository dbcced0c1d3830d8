#include "pdf/document_pdf.h"

#include <hpdf.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "pdf/coupure_lignes.h"
#include "pdf/police_pdf.h"
#include "pdf/verification_png.h"
#include "util/fichier_remplace.h"
#include "util/utf8.h"

namespace arbrix {

namespace {

constexpr double kLargeurPage = 210;
constexpr double kHauteurPage = 297;
constexpr double kMarge = 10;  // left, top and right, until changed
constexpr double kMargeCellule = 1;
constexpr double kLigneDeCoupure = kHauteurPage - 20;
constexpr double kEpaisseurTrait = 0.2;
constexpr double kPointsParMm = 72 / 25.4;
constexpr double kTailleInitiale = 12;
constexpr const char* kPoints = "…";

// libharu's first error, kept for the save to report.
struct ErreurHpdf {
  HPDF_STATUS code = HPDF_OK;
  HPDF_STATUS detail = 0;
};

// libharu calls this instead of stopping the program.
void noter_erreur(HPDF_STATUS code, HPDF_STATUS detail, void* donnees) {
  auto* erreur = static_cast<ErreurHpdf*>(donnees);
  if (erreur->code == HPDF_OK) *erreur = {code, detail};
}

std::string message_erreur(const ErreurHpdf& erreur) {
  char codes[64];
  std::snprintf(codes, sizeof codes, "code 0x%04X, détail %u", static_cast<unsigned>(erreur.code),
                static_cast<unsigned>(erreur.detail));
  return std::string("Le document PDF n'a pas pu être produit (erreur de libharu, ") + codes + ").";
}

// An image as loaded once for the document: the image, or why there is none.
struct ImageChargee {
  HPDF_Image image = nullptr;
  std::string echec;
};

// The sides of a cell that are drawn.
struct Bords {
  bool gauche = false, haut = false, droite = false, bas = false;
  static Bords tous(bool oui) { return {oui, oui, oui, oui}; }
};

// A text of the information dictionary: libharu's UTF-8 encoder takes the
// characters up to U+FFFF.
std::string texte_d_information(std::string_view texte) {
  std::string sortie;
  for (size_t pos = 0; pos < texte.size();) {
    const char32_t cp = lire_utf8(texte, pos);
    ecrire_utf8(cp > 0xFFFF ? kRemplacement : cp, sortie);
  }
  return sortie;
}

HPDF_REAL en_points(double mm) { return static_cast<HPDF_REAL>(mm * kPointsParMm); }
// libharu's y axis goes up from the bottom edge.
HPDF_REAL y_en_points(double y) { return en_points(kHauteurPage - y); }

void tracer(HPDF_Page page, double x1, double y1, double x2, double y2) {
  HPDF_Page_SetLineWidth(page, en_points(kEpaisseurTrait));
  HPDF_Page_MoveTo(page, en_points(x1), y_en_points(y1));
  HPDF_Page_LineTo(page, en_points(x2), y_en_points(y2));
  HPDF_Page_Stroke(page);
}

void tracer_bords(HPDF_Page page, double x, double y, double w, double h, const Bords& bords) {
  if (bords.gauche && bords.haut && bords.droite && bords.bas) {
    HPDF_Page_SetLineWidth(page, en_points(kEpaisseurTrait));
    HPDF_Page_Rectangle(page, en_points(x), y_en_points(y + h), en_points(w), en_points(h));
    HPDF_Page_Stroke(page);
    return;
  }
  if (bords.gauche) tracer(page, x, y, x, y + h);
  if (bords.haut) tracer(page, x, y, x + w, y);
  if (bords.droite) tracer(page, x + w, y, x + w, y + h);
  if (bords.bas) tracer(page, x, y + h, x + w, y + h);
}

// The document's state, a structure of this file so that its helpers take it.
struct EtatPdf {
  ErreurHpdf erreur;
  HPDF_Doc pdf = nullptr;
  PolicePdf police;
  Statut echec_police;  // why the font could not be loaded
  HPDF_Page page = nullptr;
  int pages = 0;
  bool page_ouverte = false;  // begun, its footer not drawn yet
  bool dans_cadre = false;    // inside entete() or pied()
  double taille = kTailleInitiale;
  double marge_gauche = kMarge, marge_haut = kMarge, marge_droite = kMarge;
  double x = kMarge, y = kMarge;
  double y_contenu = kMarge;  // where the page's content began, after entete()
  std::map<std::string, ImageChargee> images;

  // A character's width in mm at 1 pt.
  double chasse(char32_t cp) const { return police.chasse(cp) / 1000.0 / kPointsParMm; }
  // The width of a text as drawn (PolicePdf::dessinable).
  double largeur(std::string_view dessinable) const {
    double l = 0;
    for (size_t pos = 0; pos < dessinable.size();) l += chasse(lire_utf8(dessinable, pos));
    return l * taille;
  }
  double largeur_utile(double largeur) const { return largeur > 0 ? largeur : kLargeurPage - marge_droite - x; }
  // libharu refuses every call on a document in error: the error is kept in
  // `erreur` for the save, and the document goes on.
  void reprendre() {
    if (pdf != nullptr) HPDF_ResetError(pdf);
  }
};

}  // namespace

struct DocumentPdf::Etat : EtatPdf {};

namespace {

void ecrire_texte(EtatPdf& e, double x, double y_base, const std::string& octets) {
  if (e.police.police() == nullptr) return;
  HPDF_Page_BeginText(e.page);
  HPDF_Page_SetFontAndSize(e.page, e.police.police(), static_cast<HPDF_REAL>(e.taille));
  HPDF_Page_TextOut(e.page, en_points(x), y_en_points(y_base), octets.c_str());
  HPDF_Page_EndText(e.page);
}

void dessiner_cellule(EtatPdf& e, double w, double h, const std::string& octets, const Bords& bords,
                      DocumentPdf::Alignement alignement) {
  if (e.page == nullptr) return;
  tracer_bords(e.page, e.x, e.y, w, h, bords);
  if (octets.empty()) return;
  double x = e.x + kMargeCellule;
  if (alignement == DocumentPdf::Alignement::droite) x = e.x + w - kMargeCellule - e.largeur(octets);
  if (alignement == DocumentPdf::Alignement::centre) x = e.x + (w - e.largeur(octets)) / 2;
  double taille_mm = e.taille / kPointsParMm;
  ecrire_texte(e, x, e.y + h / 2 + 0.3 * taille_mm, octets);
}

void avancer(EtatPdf& e, double w, double h, DocumentPdf::Apres apres) {
  switch (apres) {
    case DocumentPdf::Apres::a_droite:
      e.x += w;
      break;
    case DocumentPdf::Apres::a_la_ligne:
      e.x = e.marge_gauche;
      e.y += h;
      break;
    case DocumentPdf::Apres::dessous:
      e.y += h;
      break;
  }
}

// A block's sides: left and right on every line, the top on the first, the bottom on the last.
Bords bords_de_ligne(bool bord, size_t i, size_t n) {
  return {bord, bord && i == 0, bord, bord && i + 1 == n};
}

// libharu 2.3 leaves the transparency mask of a palette image uncompressed
// (22 kB for the logo, on every list).
void compresser_masque(HPDF_Image image) {
  auto masque = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(image, "SMask", HPDF_OCLASS_DICT));
  if (masque != nullptr) masque->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
}

const ImageChargee& charger_image(EtatPdf& e, const std::string& chemin) {
  auto [it, nouvelle] = e.images.try_emplace(chemin);
  ImageChargee& chargee = it->second;
  if (!nouvelle) return chargee;
  if (Statut lisible = verifier_png(chemin); !lisible.ok()) {
    chargee.echec = lisible.message();
    return chargee;
  }
  ErreurHpdf avant = e.erreur;
  e.reprendre();
  chargee.image = HPDF_LoadPngImageFromFile(e.pdf, chemin.c_str());
  if (chargee.image != nullptr) {
    compresser_masque(chargee.image);
  } else {
    // The image's failure is its own call's: the document stays sound.
    e.erreur = avant;
    e.reprendre();
    chargee.echec = "Impossible de charger l'image " + chemin + " dans le document PDF.";
  }
  return chargee;
}

Resultat<std::string> rendre(EtatPdf& e) {
  if (e.pdf == nullptr) return Statut::fichier("Le document PDF n'a pas pu être créé (mémoire insuffisante).");
  if (!e.echec_police.ok()) return e.echec_police;
  if (e.erreur.code != HPDF_OK) return Statut::fichier(message_erreur(e.erreur));
  e.reprendre();
  if (e.police.ecrire_largeurs() != HPDF_OK || HPDF_SaveToStream(e.pdf) != HPDF_OK) {
    return Statut::fichier(message_erreur(e.erreur));
  }
  std::string octets(HPDF_GetStreamSize(e.pdf), '\0');
  auto taille = static_cast<HPDF_UINT32>(octets.size());
  HPDF_ResetStream(e.pdf);
  HPDF_STATUS lu = HPDF_ReadFromStream(e.pdf, reinterpret_cast<HPDF_BYTE*>(octets.data()), &taille);
  // Reading up to the end of the stream answers "end of stream", and libharu
  // reports it as an error.
  if (lu == HPDF_STREAM_EOF) {
    e.erreur = {};
    e.reprendre();
  }
  if ((lu != HPDF_OK && lu != HPDF_STREAM_EOF) || taille != octets.size()) {
    return Statut::fichier(message_erreur(e.erreur));
  }
  return octets;
}

}  // namespace

DocumentPdf::DocumentPdf(const std::string& police) : etat_(std::make_unique<Etat>()) {
  Etat& e = *etat_;
  e.pdf = HPDF_New(noter_erreur, &e.erreur);
  if (e.pdf == nullptr) return;
  HPDF_SetCompressionMode(e.pdf, HPDF_COMP_ALL);
  Resultat<PolicePdf> chargee = PolicePdf::charger(e.pdf, police);
  e.police = *chargee;
  e.echec_police = chargee.statut();
  e.reprendre();
}

DocumentPdf::~DocumentPdf() {
  if (etat_->pdf != nullptr) HPDF_Free(etat_->pdf);
}

void DocumentPdf::titre_document(std::string_view titre) {
  if (etat_->pdf == nullptr) return;
  etat_->reprendre();
  HPDF_SetInfoAttr(etat_->pdf, HPDF_INFO_TITLE, texte_d_information(titre).c_str());
}

void DocumentPdf::createur(std::string_view createur) {
  if (etat_->pdf == nullptr) return;
  etat_->reprendre();
  HPDF_SetInfoAttr(etat_->pdf, HPDF_INFO_CREATOR, texte_d_information(createur).c_str());
}

void DocumentPdf::nouvelle_page() {
  Etat& e = *etat_;
  double taille = e.taille;
  finir_page();
  if (e.pdf == nullptr) return;
  e.reprendre();
  e.page = HPDF_AddPage(e.pdf);
  if (e.page != nullptr) {
    HPDF_Page_SetWidth(e.page, en_points(kLargeurPage));
    HPDF_Page_SetHeight(e.page, en_points(kHauteurPage));
  }
  ++e.pages;
  e.page_ouverte = true;
  e.x = e.marge_gauche;
  e.y = e.marge_haut;
  e.dans_cadre = true;
  entete();
  e.dans_cadre = false;
  e.taille = taille;
  e.y_contenu = e.y;
}

int DocumentPdf::page() const { return etat_->pages; }

void DocumentPdf::police(double taille) { etat_->taille = taille; }
double DocumentPdf::taille_police() const { return etat_->taille; }

double DocumentPdf::x() const { return etat_->x; }
double DocumentPdf::y() const { return etat_->y; }

void DocumentPdf::position(double x, double y) {
  etat_->x = x;
  etat_->y = y;
}

void DocumentPdf::fixer_x(double x) { etat_->x = x; }
void DocumentPdf::marges(double gauche, double haut, double droite) {
  etat_->marge_gauche = gauche;
  etat_->marge_haut = haut;
  etat_->marge_droite = droite;
}

double DocumentPdf::x_marge_droite() const { return kLargeurPage - etat_->marge_droite; }
void DocumentPdf::fixer_y(double y) { position(etat_->marge_gauche, y); }
void DocumentPdf::saut_ligne(double h) { position(etat_->marge_gauche, etat_->y + h); }

double DocumentPdf::largeur_texte(std::string_view texte) const {
  return etat_->largeur(etat_->police.dessinable(texte));
}

std::string DocumentPdf::tronquer(std::string_view texte, double largeur) const {
  const Etat& e = *etat_;
  const std::string dessine = e.police.dessinable(texte);
  if (e.largeur(dessine) <= largeur) return dessine;
  const double place = largeur - e.largeur(kPoints);
  if (place < 0) return "";
  double l = 0;
  size_t fin = 0;
  for (size_t pos = 0; pos < dessine.size();) {
    l += e.chasse(lire_utf8(dessine, pos)) * e.taille;
    if (l > place) break;
    fin = pos;
  }
  while (fin > 0 && (dessine[fin - 1] == ' ' || dessine[fin - 1] == '\n')) --fin;
  return dessine.substr(0, fin) + kPoints;
}

void DocumentPdf::cellule(double largeur, double hauteur, std::string_view texte, bool bord, Apres apres,
                          Alignement alignement) {
  place_pour(hauteur);
  Etat& e = *etat_;
  double w = e.largeur_utile(largeur);
  std::string dessine = e.police.dessinable(texte);
  std::replace(dessine.begin(), dessine.end(), '\n', ' ');
  dessiner_cellule(e, w, hauteur, dessine, Bords::tous(bord), alignement);
  avancer(e, w, hauteur, apres);
}

// The lines of `texte`, as drawn, in a cell `w` wide.
static std::vector<std::string> lignes_de_cellule(const EtatPdf& e, std::string_view texte, double w) {
  return couper_en_lignes(e.police.dessinable(texte), (w - 2 * kMargeCellule) / e.taille,
                          [&e](char32_t cp) { return e.chasse(cp); });
}

std::vector<std::string> DocumentPdf::lignes_coupees(std::string_view texte, double largeur) const {
  return lignes_de_cellule(*etat_, texte, etat_->largeur_utile(largeur));
}

void DocumentPdf::cellule_multiligne(double largeur, double hauteur, std::string_view texte, bool bord,
                                     Alignement alignement) {
  cellule_lignes(largeur, hauteur, lignes_coupees(texte, largeur), bord, alignement);
}

void DocumentPdf::cellule_lignes(double largeur, double hauteur, const std::vector<std::string>& lignes, bool bord,
                                 Alignement alignement) {
  Etat& e = *etat_;
  double w = e.largeur_utile(largeur);
  for (size_t i = 0; i < lignes.size(); ++i) {
    place_pour(hauteur);
    dessiner_cellule(e, w, hauteur, lignes[i], bords_de_ligne(bord, i, lignes.size()), alignement);
    avancer(e, w, hauteur, Apres::dessous);
  }
  e.x = e.marge_gauche;
}

void DocumentPdf::tenir_ensemble(double hauteur) {
  Etat& e = *etat_;
  if (e.page == nullptr || e.dans_cadre || e.y <= e.y_contenu) return;
  if (e.y + hauteur <= kLigneDeCoupure) return;
  const double x = e.x;
  nouvelle_page();
  e.x = x;
}

void DocumentPdf::ligne(double x1, double y1, double x2, double y2) {
  if (etat_->page == nullptr) nouvelle_page();
  if (etat_->page != nullptr) tracer(etat_->page, x1, y1, x2, y2);
}

Statut DocumentPdf::image_png(const std::string& chemin, double x, double y, double largeur) {
  if (etat_->page == nullptr) nouvelle_page();
  Etat& e = *etat_;
  const ImageChargee& chargee = charger_image(e, chemin);
  if (chargee.image == nullptr) return Statut::fichier(chargee.echec);
  if (e.page == nullptr) return {};
  double hauteur = largeur * HPDF_Image_GetHeight(chargee.image) / HPDF_Image_GetWidth(chargee.image);
  HPDF_Page_DrawImage(e.page, chargee.image, en_points(x), y_en_points(y + hauteur), en_points(largeur),
                      en_points(hauteur));
  return {};
}

Statut DocumentPdf::enregistrer(const std::string& chemin) {
  if (etat_->pages == 0) nouvelle_page();
  finir_page();
  Resultat<std::string> octets = rendre(*etat_);
  if (!octets.ok()) return octets.statut();
  return remplacer_fichier(chemin, *octets, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
}

void DocumentPdf::place_pour(double hauteur) {
  Etat& e = *etat_;
  bool trop_bas = e.y + hauteur > kLigneDeCoupure && !e.dans_cadre;
  if (e.page != nullptr && !trop_bas) return;
  double x = e.x;
  nouvelle_page();
  if (trop_bas) e.x = x;
}

void DocumentPdf::finir_page() {
  Etat& e = *etat_;
  if (!e.page_ouverte) return;
  e.page_ouverte = false;
  e.dans_cadre = true;
  pied();
  e.dans_cadre = false;
}

}  // namespace arbrix
