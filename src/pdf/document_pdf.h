#ifndef ARBRIX_PDF_DOCUMENT_PDF_H_
#define ARBRIX_PDF_DOCUMENT_PDF_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/statut.h"

namespace arbrix {

// The font of the documents (Debian package fonts-dejavu-core).
inline constexpr const char* kPolicePdf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A PDF document written page by page, the way the lists print: A4 portrait,
// positions in millimetres from the top-left corner of the page, left, top
// and right margins of 10 (see marges), an inner cell margin of 1, and an automatic page
// break when a cell would pass 20 above the bottom edge (y = 277).
//
// Text is UTF-8; it is drawn in its printable form (forme_imprimable: Latin,
// Greek and Cyrillic as written, other scripts transliterated) in DejaVu Sans,
// embedded in the document through libharu's UTF-8 encoder. A character the
// font lacks becomes its ASCII transliteration, "?" when there is none;
// nothing is dropped. Widths are the font's real widths.
//
// A subclass draws its page frame in entete() and pied(): the writer runs
// entete() at the start of every page and pied() at its end (pages begun by an
// automatic break and the last page included), then restores the font that
// was in force, so the content goes on in its own font. Drawing before the
// first page begins it.
class DocumentPdf {
 public:
  enum class Alignement { gauche, centre, droite };
  // Where the position goes after a cell: to its right (a), to the next line
  // at the left margin (b), or right below the cell at the same x (c).
  enum class Apres { a_droite, a_la_ligne, dessous };

  // A document drawn in the TrueType font `police`. A font that cannot be
  // loaded makes the document draw no text, and its save fail with a message
  // that names the font file (Code::Fichier).
  explicit DocumentPdf(const std::string& police = kPolicePdf);
  virtual ~DocumentPdf();
  DocumentPdf(const DocumentPdf&) = delete;
  DocumentPdf& operator=(const DocumentPdf&) = delete;

  // The document's information dictionary, in Unicode (UTF-16 in the file)
  // and as written: a viewer shows it in its own fonts.
  void titre_document(std::string_view titre);
  void createur(std::string_view createur);

  // Ends the current page (pied()), if any, and begins a new one: position at
  // the top-left margin, then entete(), then the font restored.
  void nouvelle_page();
  int page() const;  // pages begun so far

  // The font at `taille` points (12 until set).
  void police(double taille);
  double taille_police() const;

  double x() const;
  double y() const;
  void position(double x, double y);
  void fixer_x(double x);
  // The left, top and right margins (10 until set), kept for the following
  // pages: where a page and a new line begin, and where a cell of width 0
  // ends (the right margin). A page already begun keeps its position.
  void marges(double gauche, double haut, double droite);
  // Where a cell of width 0 ends: the page's width less the right margin.
  double x_marge_droite() const;
  // The position to x = the left margin, at `y`.
  void fixer_y(double y);
  // The position to the left margin, `h` lower.
  void saut_ligne(double h);

  // The width of `texte` as drawn in the current font, in millimetres.
  double largeur_texte(std::string_view texte) const;

  // `texte` as drawn (see lignes_coupees), cut so that it is no wider than
  // `largeur` in the current font: whole when it fits, else as many of its
  // first characters as fit with "…" after them (blanks before the "…"
  // dropped), "…" alone, or nothing when not even "…" fits.
  std::string tronquer(std::string_view texte, double largeur) const;

  // A one-line cell at the position: `largeur` 0 reaches the right margin;
  // the text sits 1 inside the left or right edge, or in the middle, and is
  // centred vertically on the cell (a cell of height 0 centres it on y).
  // `bord` draws the cell's rectangle. A cell whose bottom would pass the
  // break line first moves to a new page, at the same x (not inside entete()
  // or pied()).
  void cellule(double largeur, double hauteur, std::string_view texte, bool bord = false,
               Apres apres = Apres::a_droite, Alignement alignement = Alignement::gauche);

  // The lines into which cellule_multiligne would wrap `texte` in a cell
  // `largeur` wide (0: to the right margin) at the position, as drawn (a
  // character already in its printable form). An empty text is one empty
  // line.
  std::vector<std::string> lignes_coupees(std::string_view texte, double largeur) const;

  // Text wrapped to `largeur` (0: to the right margin) on lines `hauteur`
  // high, each one a cell under the other at the same x, breaking at spaces,
  // at "\n", and inside a word longer than the width. Afterwards the position
  // is at the left margin, under the last line. `bord` frames the block.
  void cellule_multiligne(double largeur, double hauteur, std::string_view texte, bool bord = false,
                          Alignement alignement = Alignement::gauche);
  // The lines that lignes_coupees gave for the same `largeur`, drawn as
  // cellule_multiligne draws them: for a caller that needs their count first
  // (tenir_ensemble) without cutting the text twice.
  void cellule_lignes(double largeur, double hauteur, const std::vector<std::string>& lignes, bool bord = false,
                      Alignement alignement = Alignement::gauche);

  // Keeps a block `hauteur` high in one piece: when the block, drawn from the
  // position, would pass the break line, a new page begins first, at the
  // same x, unless the position is already where the page's content begins
  // (a block higher than a page then goes on over the next pages). Nothing
  // happens inside entete() or pied().
  void tenir_ensemble(double hauteur);

  // A line 0.2 wide from (x1, y1) to (x2, y2).
  void ligne(double x1, double y1, double x2, double y2);

  // The PNG file at (x, y), `largeur` wide, its height in proportion. A file
  // that cannot be read or is not a PNG image draws nothing and says so.
  Statut image_png(const std::string& chemin, double x, double y, double largeur);

  // Ends the last page and writes the document to `chemin` (created or
  // replaced). On failure (the folder cannot be written, the disk is full) no
  // part of a document is left under that name and the message says why. A
  // drawing that libharu refused (a font size beyond its limits) fails the
  // save too: the document would lack it, and so does a font that could not
  // be loaded.
  Statut enregistrer(const std::string& chemin);

 protected:
  virtual void entete() {}
  virtual void pied() {}

 private:
  // Begins a new page, at the same x, when a cell `hauteur` high would pass
  // the break line (not inside entete() or pied()), or when no page is begun.
  void place_pour(double hauteur);
  // Runs pied() on the current page, once.
  void finir_page();

  struct Etat;
  std::unique_ptr<Etat> etat_;
};

}  // namespace arbrix

#endif  // ARBRIX_PDF_DOCUMENT_PDF_H_
