#ifndef ARBRIX_LISTS_FILTRE_ANONYME_H_
#define ARBRIX_LISTS_FILTRE_ANONYME_H_

#include <optional>
#include <string>
#include <string_view>

#include "lists/pseudonymes.h"
#include "lists/vivants_du_fichier.h"

namespace arbrix {

// Chooses and rewrites the raw lines of a dataset, given one at a time in
// line order, into the lines of its anonymised GEDCOM copy:
// - the header (from "0 HEAD"): its lines as they stand, except its DATE
//   and FILE values, replaced by today's date and the new file's path, and
//   its NOTE, COPR and SUBN lines, left out with the lines under them;
// - a person (an INDI record, whatever its identifier): NAME (with
//   pseudonyms), SEX, FAMS, FAMC, BIRT and DEAT with the DATE and PLAC lines
//   under them;
// - a family (a FAM record): HUSB, WIFE, CHIL, MARR, _SEPR and DIV with the
//   DATE and PLAC lines under them;
//   an event line keeps its value only when "Y" (other texts may name
//   people: an officiant, a hospital);
// - a submitter record (SUBM, which the header names): its NAME
//   replaced by a pseudonym of its own, its address, contacts and notes left
//   out;
// - the trailer.
// A person of `proteges` (presumed living) keeps his names, sex and links
// but none of his events; a union of `proteges` keeps its links only.
// Every other line, and every other record, is left out; so is a line with
// fewer than two fields. The events follow the levels as the import reads
// them: a level-1 line ends the event before it, the DATE and PLAC of an
// event are its level-2 lines.
class FiltreAnonyme {
 public:
  // `date_du_jour` ("15 Dec 2026") and `chemin` (the new file's path) are
  // the values of the header's DATE and FILE lines. `proteges`, when given,
  // outlives the filter.
  FiltreAnonyme(std::string date_du_jour, std::string chemin, const RecordsProteges* proteges = nullptr);

  // The line to write for the stored line `info` (trimmed), or nullopt when
  // it is left out. The view stays valid until the next call and the line it
  // came from.
  std::optional<std::string_view> filtrer(std::string_view info);

  // After the last line: the trailer "0 TRLR" when the lines ended without
  // one (an import stopped early keeps the lines read until then), so that
  // the file is whole; nullopt otherwise, or when nothing was written.
  std::optional<std::string_view> fin() const;

  // The value of the header's CHAR line; empty while none has been read.
  const std::string& jeu_de_caracteres() const { return jeu_de_caracteres_; }
  // The header's GEDCOM version (VERS under GEDC); empty while none has
  // been read.
  const std::string& version() const { return version_; }
  // True once the header is behind: a level-0 line other than HEAD has
  // been read.
  bool entete_lu() const { return entete_lu_; }

 private:
  enum class Etat { Aucun, Entete, Individu, Famille, Auteur, Autre };
  enum class Evenement { Aucun, Naissance, Deces, Union };

  std::optional<std::string_view> choisir(std::string_view info);
  std::optional<std::string_view> niveau_0(std::string_view info, std::string_view tag);
  std::optional<std::string_view> entete(std::string_view info, int niveau, std::string_view tag,
                                         std::string_view valeur);
  std::optional<std::string_view> individu(std::string_view info, int niveau, std::string_view tag,
                                           std::string_view valeur);
  std::optional<std::string_view> famille(std::string_view info, int niveau, std::string_view tag,
                                          std::string_view valeur);
  // The line of a kept event, without its text unless "Y".
  std::string_view evenement(std::string_view tag, std::string_view valeur);
  std::optional<std::string_view> auteur(int niveau, std::string_view tag);
  std::string_view remplacer(std::string_view niveau, std::string_view tag, std::string_view valeur);

  const std::string date_du_jour_, chemin_;
  const RecordsProteges* const proteges_;
  std::size_t rang_individu_ = 0, rang_union_ = 0;  // of the next INDI and FAM records
  bool protege_ = false;  // the current record is kept private
  Pseudonymes pseudonymes_;
  Etat etat_ = Etat::Aucun;
  Evenement evenement_ = Evenement::Aucun;
  // Header lines deeper than this level are left out (those under a NOTE).
  std::optional<int> sauter_sous_;
  std::string auteur_;  // the pseudonym of the current submitter record
  std::string jeu_de_caracteres_;
  std::string version_;
  bool dans_gedc_ = false;  // the header's GEDC structure is open
  bool entete_lu_ = false;
  bool ecrit_ = false;    // a line has been written
  bool trlr_vu_ = false;  // the trailer was the last record
  std::string ligne_;  // a rewritten line
};

}  // namespace arbrix

#endif  // ARBRIX_LISTS_FILTRE_ANONYME_H_
