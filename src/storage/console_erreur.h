#ifndef ARBRIX_STORAGE_CONSOLE_ERREUR_H_
#define ARBRIX_STORAGE_CONSOLE_ERREUR_H_

#include <ostream>
#include <string>
#include <string_view>

namespace arbrix {

// Reports a database error on `console`: the operation's message on its own
// line (skipped when the operation has none), then the database's error text
// on the next line; flushed at once so that the lines keep their place among
// the import's other console output. Returns the two lines as one text (the
// message of the failure the operation gives back).
std::string signaler_erreur_bdd(std::ostream& console, std::string_view message,
                                std::string_view erreur);

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_CONSOLE_ERREUR_H_
