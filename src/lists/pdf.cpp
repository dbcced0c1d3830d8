#include "lists/pdf.h"

#include <utility>

#include "util/heure_locale.h"

namespace arbrix {

namespace {

constexpr double kGauche = 10;
constexpr double kDroite = 200;
constexpr double kRegleEntete = 13;
constexpr double kRegleBas = 285;
constexpr double kHautContenu = 18;
constexpr double kHauteurSousTitre = 4;
constexpr double kEspaceSousTitre = 1;
constexpr double kXPersonne = 9, kLargeurPersonne = 193, kHauteurPersonne = 5;

// Where the page number's cell begins: its text stays centred under the
// right margin as the number grows.
double x_numero_page(int num_page) {
  if (num_page < 10) return 188;
  if (num_page < 100) return 186;
  return 184;
}

}  // namespace

PDF::PDF(std::string logo) : horodatage(horodatage_entete()), logo_(std::move(logo)) {}

void PDF::entete() {
  dessiner_entete(*this, titre, horodatage, num_page, x_numero_page(num_page), logo_);
  position(kGauche, kHautContenu);
  num_page += 1;
}

void PDF::pied() { dessiner_pied(*this); }

void PDF::commencer(const std::string& titre_liste, const std::vector<std::string>& sous_titres) {
  titre = titre_liste;
  titre_document(titre_liste);
  createur(kCreateurPdf);
  num_page = 1;
  nouvelle_page();
  sous_titre(sous_titres);
}

void PDF::personne(std::string_view texte) {
  fixer_x(kXPersonne);
  cellule_multiligne(kLargeurPersonne, kHauteurPersonne, texte);
}

void PDF::sous_titre(const std::vector<std::string>& textes) {
  police(12);
  position(9, kHautContenu);
  // A text too long for the width goes on over further lines, 5 apart too.
  for (const std::string& texte : textes) {
    for (const std::string& ligne : lignes_coupees(texte, 0)) {
      cellule(0, kHauteurSousTitre, ligne, false, Apres::a_la_ligne, Alignement::gauche);
      saut_ligne(kEspaceSousTitre);
    }
  }
  position(kGauche, y() + 2);
}

void dessiner_entete(DocumentPdf& doc, const std::string& titre, const std::string& horodatage,
                     int num_page, double x_page, const std::string& logo) {
  doc.police(12);
  doc.position(25, 10);
  doc.cellule(0, 0, titre);
  doc.police(7);
  doc.position(158, 10.5);
  doc.cellule(0, 0, horodatage);
  doc.police(11);
  doc.position(x_page, 10);
  doc.cellule(0, 0, "Page " + std::to_string(num_page), false, DocumentPdf::Apres::a_droite,
              DocumentPdf::Alignement::centre);
  // A header without its logo is still a header.
  (void)doc.image_png(logo, kGauche, 5, 7);
  doc.ligne(kGauche, kRegleEntete, kDroite, kRegleEntete);
}

void dessiner_pied(DocumentPdf& doc) { doc.ligne(kGauche, kRegleBas, kDroite, kRegleBas); }

std::string horodatage_entete() { return heure_locale_formatee("%d-%m-%Y %H:%M"); }

}  // namespace arbrix
