#ifndef ARBRIX_IMPORT_INDEX_ENREGISTREMENTS_H_
#define ARBRIX_IMPORT_INDEX_ENREGISTREMENTS_H_

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/gedcom_lines.h"
#include "storage/types.h"

namespace arbrix {

// The two kinds of records the store numbers: persons (INDI) and unions
// (FAM). Each has its own numbers.
enum class Genre { Personne, Union };

// The person and union records of a file and the number each one gets in
// the store, known before the import writes anything, so that a pointer
// names its record whatever the order of records and pointers, and whatever
// the shape of their identifiers.
//
// Numbering, records in file order, each kind apart:
// 1. a record keeps the number its identifier carries (numero_naturel:
//    "@I12@" is 12, "@P7@" 7) unless an earlier record of its kind took it;
// 2. the others (no number in the identifier, a number taken, no identifier
//    at all: "0 INDI") get the numbers that follow the highest number kept,
//    one after the other, in file order (past the largest number, the free
//    ones from 1 up).
// A record written twice with the same identifier keeps one number: its
// second copy is a duplicate, which the store refuses.
//
// Most files write every identifier of a kind alike ("@I" and the number,
// or "@I" and the number on a fixed count of digits): a pointer of that
// shape is then read as its number, without any lookup.
class IndexEnregistrements {
 public:
  // Indexes the level-0 lines of a file's bytes (as gedcom_lines gives
  // them); `codage` decodes those that are not ASCII (the encoding of the
  // records, after the header).
  static IndexEnregistrements indexer(std::string_view octets, Codage codage);

  // Building by hand: the records of the file in order, then numeroter().
  // An empty xref is a record without identifier.
  void ajouter(Genre genre, std::string_view xref);
  void numeroter();

  // The number of a record opened by its level-0 line: by its identifier,
  // or, for a record without one, by its rank among such records of its
  // kind (from 0, in file order). A record the index does not know (never
  // with indexer()) gets the next free number.
  Id numero(Genre genre, std::string_view xref, std::size_t rang_sans_xref);

  // What a pointer value names.
  enum class Renvoi {
    Numero,     // a number (id): its record's, or, when the file lacks the
                // record, the number its identifier carries, which no record has
    Vide,       // "@VOID@", GEDCOM 7.0's pointer to nothing
    Absent,     // a record the file lacks, whose number another record has,
                // or whose identifier carries no number
    Illisible,  // not an identifier between two "@"
  };
  struct Pointeur {
    Renvoi renvoi = Renvoi::Illisible;
    Id id = 0;
  };
  Pointeur resoudre(Genre genre, std::string_view valeur) const;

 private:
  struct Hachage {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // The shape that every identifier of a kind has, when they share one:
  // "@", the prefix, the number (on `largeur` digits, zeros first; any
  // count of digits without leading zero when 0), "@".
  struct Forme {
    std::string prefixe;
    std::size_t largeur = 0;
    // The number of an identifier of this shape.
    std::optional<Id> lire(std::string_view xref) const;
  };
  struct Numeros {
    std::vector<std::string> enregistrements;  // file order; "" without identifier
    std::optional<Forme> forme;                // all identifiers alike
    std::unordered_map<std::string, Id, Hachage, std::equal_to<>> par_xref;  // otherwise
    std::vector<Id> sans_xref;
    std::vector<Id> pris;  // every number given, in increasing order
    Id prochain = 0;  // the last number given
    bool a_le_numero(Id numero) const;
    Id libre();
    void numeroter();
    void numeroter_un_a_un();
  };
  Numeros& de(Genre genre) { return numeros_[genre == Genre::Personne ? 0 : 1]; }
  const Numeros& de(Genre genre) const { return numeros_[genre == Genre::Personne ? 0 : 1]; }

  std::array<Numeros, 2> numeros_;
};

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_INDEX_ENREGISTREMENTS_H_
