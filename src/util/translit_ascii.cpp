#include "util/translit_ascii.h"

#include <unicode/translit.h>

#include <memory>
#include <stdexcept>

namespace arbrix {

namespace {

// Building the transliterator parses its rules (milliseconds); it is built
// once and cloned for each thread, since one instance must not serve two
// threads at the same time.
const icu::Transliterator& modele() {
  static const std::unique_ptr<icu::Transliterator> instance = [] {
    UErrorCode statut = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
        "Any-Latin; Latin-ASCII", UTRANS_FORWARD, statut));
    if (U_FAILURE(statut) || !t) {
      throw std::runtime_error(std::string("ICU transliterator unavailable: ") +
                               u_errorName(statut));
    }
    return t;
  }();
  return *instance;
}

}  // namespace

void translitterer_ascii(icu::UnicodeString& texte) {
  thread_local std::unique_ptr<icu::Transliterator> local(modele().clone());
  local->transliterate(texte);
}

}  // namespace arbrix
