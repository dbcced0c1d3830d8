#include "lecture_pdf.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

namespace arbrix::test {

namespace {

constexpr double kMmParPoint = 25.4 / 72;

std::string en_utf8(const poppler::ustring& texte) {
  poppler::byte_array octets = texte.to_utf8();
  return std::string(octets.begin(), octets.end());
}

PagePdf lire_page(const poppler::page& page) {
  PagePdf lue;
  lue.texte = en_utf8(page.text());
  for (const poppler::text_box& boite : page.text_list()) {
    poppler::rectf r = boite.bbox();
    lue.mots.push_back({en_utf8(boite.text()), r.x() * kMmParPoint, r.y() * kMmParPoint,
                        r.width() * kMmParPoint, r.height() * kMmParPoint});
  }
  return lue;
}

std::string sortie_de(const std::string& commande) {
  std::string sortie;
  std::FILE* flux = ::popen(commande.c_str(), "r");
  if (flux == nullptr) return sortie;
  char tampon[4096];
  size_t n;
  while ((n = std::fread(tampon, 1, sizeof tampon, flux)) > 0) sortie.append(tampon, n);
  ::pclose(flux);
  return sortie;
}

}  // namespace

LecturePdf lire_pdf(const std::string& chemin) {
  LecturePdf lecture;
  std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(chemin));
  if (!doc) return lecture;
  lecture.ok = true;
  lecture.titre = en_utf8(doc->info_key("Title"));
  lecture.createur = en_utf8(doc->info_key("Creator"));
  for (int i = 0; i < doc->pages(); ++i) {
    std::unique_ptr<poppler::page> page(doc->create_page(i));
    lecture.pages.push_back(page ? lire_page(*page) : PagePdf{});
  }
  return lecture;
}

std::vector<std::string> chevauchements(const PagePdf& page) {
  constexpr double kJeu = 0.01, kLargeurA4 = 210, kHauteurA4 = 297;
  std::vector<std::string> fautes;
  const std::vector<MotPdf>& mots = page.mots;
  for (size_t i = 0; i < mots.size(); ++i) {
    const MotPdf& a = mots[i];
    if (a.x < 0 || a.y < 0 || a.x + a.largeur > kLargeurA4 || a.y + a.hauteur > kHauteurA4) {
      fautes.push_back(a.texte + " / le bord de la page");
    }
    for (size_t j = i + 1; j < mots.size(); ++j) {
      const MotPdf& b = mots[j];
      const bool en_x = a.x + kJeu < b.x + b.largeur && b.x + kJeu < a.x + a.largeur;
      const bool en_y = a.y + kJeu < b.y + b.hauteur && b.y + kJeu < a.y + a.hauteur;
      if (en_x && en_y) fautes.push_back(a.texte + " / " + b.texte);
    }
  }
  return fautes;
}

const MotPdf* mot(const PagePdf& page, std::string_view texte) {
  auto it = std::find_if(page.mots.begin(), page.mots.end(), [&](const MotPdf& m) { return m.texte == texte; });
  return it == page.mots.end() ? nullptr : &*it;
}

std::vector<MotPdf> mots_a_hauteur(const PagePdf& page, double y, double tolerance) {
  std::vector<MotPdf> mots;
  for (const MotPdf& m : page.mots) {
    if (std::abs(m.y_centre() - y) <= tolerance) mots.push_back(m);
  }
  std::sort(mots.begin(), mots.end(), [](const MotPdf& a, const MotPdf& b) { return a.x < b.x; });
  return mots;
}

std::string ligne_a_hauteur(const PagePdf& page, double y, double tolerance) {
  std::string ligne;
  for (const MotPdf& m : mots_a_hauteur(page, y, tolerance)) ligne += (ligne.empty() ? "" : " ") + m.texte;
  return ligne;
}

std::string tous_les_mots(const LecturePdf& lecture) {
  std::string texte;
  for (const PagePdf& page : lecture.pages) {
    for (const MotPdf& m : page.mots) texte += (texte.empty() ? "" : " ") + m.texte;
  }
  return texte;
}

std::vector<ImagePdf> images_pdf(const std::string& chemin) {
  // page num type width height color comp bpc enc interp object ID x-ppi
  // y-ppi size ratio, after two header lines.
  std::istringstream lignes(sortie_de("pdfimages -list '" + chemin + "' 2>/dev/null"));
  std::vector<ImagePdf> images;
  std::string ligne;
  for (int entete = 0; entete < 2 && std::getline(lignes, ligne); ++entete) {
  }
  while (std::getline(lignes, ligne)) {
    std::istringstream champs(ligne);
    ImagePdf image;
    int numero, composantes, bits, generation;
    std::string couleur, codage, interpolation;
    if (champs >> image.page >> numero >> image.type >> image.largeur >> image.hauteur >> couleur >> composantes >>
        bits >> codage >> interpolation >> image.objet >> generation >> image.ppp_x >> image.ppp_y) {
      images.push_back(image);
    }
  }
  return images;
}

PageDessinee dessiner_page(const std::string& chemin, int page, double points_par_pouce) {
  PageDessinee dessin;
  std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(chemin));
  if (!doc || page >= doc->pages()) return dessin;
  std::unique_ptr<poppler::page> p(doc->create_page(page));
  poppler::page_renderer rendu;
  poppler::image image = rendu.render_page(p.get(), points_par_pouce, points_par_pouce);
  if (!image.is_valid() || image.format() != poppler::image::format_argb32) return dessin;
  dessin.largeur = image.width();
  dessin.hauteur = image.height();
  dessin.pixels_par_mm = points_par_pouce / 25.4;
  for (int y = 0; y < dessin.hauteur; ++y) {
    const auto* ligne = reinterpret_cast<const unsigned char*>(image.const_data() + y * image.bytes_per_row());
    for (int x = 0; x < dessin.largeur; ++x) {
      const unsigned char* bgra = ligne + 4 * x;
      dessin.gris.push_back(static_cast<unsigned char>((bgra[0] + bgra[1] + bgra[2]) / 3));
    }
  }
  return dessin;
}

double PageDessinee::encre_horizontale(double y, double x1, double x2) const {
  int haut = std::max(0, static_cast<int>(std::floor((y - 0.3) * pixels_par_mm)));
  int bas = std::min(hauteur - 1, static_cast<int>(std::ceil((y + 0.3) * pixels_par_mm)));
  int gauche = std::max(0, static_cast<int>(std::lround(x1 * pixels_par_mm)));
  int droite = std::min(largeur - 1, static_cast<int>(std::lround(x2 * pixels_par_mm)));
  if (droite < gauche || bas < haut) return 0;
  int encrees = 0;
  for (int x = gauche; x <= droite; ++x) {
    bool sombre = false;
    for (int r = haut; r <= bas && !sombre; ++r) sombre = gris[static_cast<size_t>(r) * largeur + x] < 128;
    encrees += sombre;
  }
  return static_cast<double>(encrees) / (droite - gauche + 1);
}

}  // namespace arbrix::test
