#ifndef ARBRIX_TESTS_COMMUN_LECTURE_PDF_H_
#define ARBRIX_TESTS_COMMUN_LECTURE_PDF_H_

#include <string>
#include <string_view>
#include <vector>

namespace arbrix::test {

// How far, in millimetres, poppler's word boxes may stand from the cells the
// writer drew them in.
inline constexpr double kTolerancePdf = 0.3;

// The height of poppler's box around a word of the documents' font (DejaVu
// Sans: ascent 0.928 and descent 0.236 of the size) in `taille` points, in
// millimetres.
constexpr double hauteur_de_mot(double taille) { return 1.164 * taille * 25.4 / 72; }

// A PDF file read back by poppler, for the tests of what the program writes.
// Positions and sizes are in millimetres from the top-left corner of the
// page; texts are UTF-8.

// One word as poppler cuts the text (at blanks): its box.
struct MotPdf {
  std::string texte;
  double x = 0, y = 0, largeur = 0, hauteur = 0;
  double x_centre() const { return x + largeur / 2; }
  double y_centre() const { return y + hauteur / 2; }
};

struct PagePdf {
  std::vector<MotPdf> mots;
  std::string texte;  // the page's text in reading order
};

struct LecturePdf {
  bool ok = false;  // the file is a PDF that poppler reads
  std::string titre, createur;
  std::vector<PagePdf> pages;
};

LecturePdf lire_pdf(const std::string& chemin);

// The pairs of words of the page whose boxes overlap (by more than 0.01),
// each as "word / word", and the words that pass an edge of the page.
std::vector<std::string> chevauchements(const PagePdf& page);

// The first word of the page equal to `texte`; nullptr when there is none.
const MotPdf* mot(const PagePdf& page, std::string_view texte);

// The words whose vertical centre is within `tolerance` of `y`, left to right.
std::vector<MotPdf> mots_a_hauteur(const PagePdf& page, double y, double tolerance = 1);

// Those words joined by single spaces.
std::string ligne_a_hauteur(const PagePdf& page, double y, double tolerance = 1);

// Every word of the document, in page order, joined by single spaces.
std::string tous_les_mots(const LecturePdf& lecture);

// One image of the document as `pdfimages -list` lists it.
struct ImagePdf {
  int page = 0;
  std::string type;  // "image", "smask"...
  int largeur = 0, hauteur = 0;  // in pixels
  int objet = 0;                 // the number of its object: the same for one image drawn twice
  int ppp_x = 0, ppp_y = 0;      // pixels per inch as drawn
};
std::vector<ImagePdf> images_pdf(const std::string& chemin);

// A page drawn by poppler in grey levels, without antialiasing.
struct PageDessinee {
  int largeur = 0, hauteur = 0;  // in pixels
  double pixels_par_mm = 0;
  std::vector<unsigned char> gris;  // rows from the top, 0 black, 255 white

  // The share (0 to 1) of the columns from x1 to x2 that have a dark pixel
  // within 0.3 of `y`: 1 for a rule drawn across, 0 for white paper.
  double encre_horizontale(double y, double x1, double x2) const;
};
PageDessinee dessiner_page(const std::string& chemin, int page, double points_par_pouce = 150);

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_COMMUN_LECTURE_PDF_H_
