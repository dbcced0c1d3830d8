#ifndef ARBRIX_IMPORT_GEDCOM_H_
#define ARBRIX_IMPORT_GEDCOM_H_

#include <ostream>

#include "util/console.h"

namespace arbrix {

// Kind of the level-0 record being read. AFaire is a "0 _TODO" record (the
// research tasks some programs export); Ignore is a record whose identifier
// is not a whole number. The lines of both are read past.
enum class Bloc { Aucun, H, I, F, N, O, R, S, SUB1, U1, AFaire, Ignore };

// The state of one import, created new for each import.
struct Gedcom {
  // Decoding of the next lines: UTF-8 once the header declares it (or from the
  // start when the file has a byte-order mark), ANSEL once the header declares
  // CHAR ANSEL, Windows-1252 otherwise.
  bool utf8 = false;
  bool ansel = false;
  // A byte-order mark fixed the encoding of the whole file: CHAR is not followed.
  bool codage_fixe = false;
  long nbr_bloc_I = 0;
  long nbr_bloc_F = 0;
  Bloc bloc_en_cours = Bloc::Aucun;
  // Number of the line being handled, for the warnings.
  long num_l = 0;
  // Where warnings and early stops are written.
  std::ostream* console = &console_standard();
};

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_GEDCOM_H_
