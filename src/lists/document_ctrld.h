#ifndef ARBRIX_LISTS_DOCUMENT_CTRLD_H_
#define ARBRIX_LISTS_DOCUMENT_CTRLD_H_

#include <functional>
#include <string>
#include <vector>

#include "lists/dates_a_controler.h"
#include "pdf/document_pdf.h"

namespace arbrix {

inline constexpr const char* kFichierControleDates = "Dates_à_vérifier.pdf";
inline constexpr const char* kTitreControleDates = "Liste des dates à contrôler.";
inline constexpr const char* kRienASignaler = "Rien à signaler";
// Lines of one page, headings included.
inline constexpr std::size_t kLignesParPage = 52;

// How the list's texts are cut into the lines of a page: `texte` behind
// `retrait` (the heading's one space, the lines' eight), each line beginning
// with `retrait`.
using CoupureCtrld = std::function<std::vector<std::string>(const std::string& retrait, const std::string& texte)>;

// The cutting of une_page: the lines 190 wide (from x 10 to the rules' end at
// 200) in its font, as drawn (DocumentPdf::lignes_coupees).
CoupureCtrld coupure_ctrld();

// The lines of the list, page by page: for each entry its heading
// " #<id_ind> - <surname>, <given names>", then its lines behind eight
// spaces, each cut by `couper` (a heading or a line too long for the width
// goes on over further lines behind the same indent). An entry that does not
// fit in what is left of a page begins the next one; an entry longer than a
// page goes on over the next pages, each beginning with its heading followed
// by " (suite)". At least one page (an empty one when the list is empty).
std::vector<std::vector<std::string>> pages_ctrld(const DatesAControler& liste,
                                                  const CoupureCtrld& couper = coupure_ctrld());

// What every page shows beside its lines.
struct CadrePageCtrld {
  std::string logo;        // the PNG drawn at 10,5, 7 wide; none when it cannot be read
  std::string horodatage;  // "dd-mm-yyyy hh:mm" (horodatage_entete)
};

// Draws one page of the list on a new page of `doc`, whose margins become 0:
// `titre` in 12 pt at 25,10; the date and time in 7 pt at 158,10.5; "Page N"
// in 11 pt, centred in a cell from x 177 (pages 1 to 9), 176 (10 to 99) or
// 175 (from 100) to the page's right edge; then the first 52 `lignes` in 11 pt
// at x 10, from y 20, 5 apart, each a cell 190 wide ("Rien à signaler" when
// there is none); the
// logo; rules from 10 to 200 at y 13 and 285. Every cell has no height, so no
// page break happens on its own.
void une_page(DocumentPdf& doc, int num_page, const std::string& titre,
              const std::vector<std::string>& lignes, const CadrePageCtrld& cadre);

// Writes the pages of the list, titled "Liste des dates à contrôler.", into
// `chemin` (replaced whole, or left as it was on failure, which says why).
Statut ecrire_document_ctrld(const std::vector<std::vector<std::string>>& pages,
                             const std::string& chemin, const CadrePageCtrld& cadre);

}  // namespace arbrix

#endif  // ARBRIX_LISTS_DOCUMENT_CTRLD_H_
