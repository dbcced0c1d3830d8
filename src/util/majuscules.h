#ifndef ARBRIX_UTIL_MAJUSCULES_H_
#define ARBRIX_UTIL_MAJUSCULES_H_

#include <string>
#include <string_view>

namespace arbrix {

// The text in capitals, by the full Unicode case mapping, in which one
// character may become several ("é" gives "É", "ß" gives "SS"); Greek
// letters follow the Greek rules and lose their accents ("Παπαδοπούλου" gives
// "ΠΑΠΑΔΟΠΟΥΛΟΥ"), as Greek is written in capitals. Invalid
// UTF-8 is read as U+FFFD. Pure and thread-safe.
std::string majuscules(std::string_view texte);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_MAJUSCULES_H_
