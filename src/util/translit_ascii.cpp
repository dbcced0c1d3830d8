#include "util/translit_ascii.h"

#include <unicode/translit.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace arbrix {

namespace {

// Building a transliterator parses its rules (milliseconds); each one is
// built once and cloned for each thread, since one instance must not serve
// two threads at the same time.
std::unique_ptr<icu::Transliterator> construire(const char* regles) {
  UErrorCode statut = U_ZERO_ERROR;
  std::unique_ptr<icu::Transliterator> t(
      icu::Transliterator::createInstance(regles, UTRANS_FORWARD, statut));
  if (U_FAILURE(statut) || !t) {
    throw std::runtime_error(std::string("ICU transliterator unavailable: ") + u_errorName(statut));
  }
  return t;
}

const icu::Transliterator& modele_ascii() {
  static const std::unique_ptr<icu::Transliterator> instance = construire("Any-Latin; Latin-ASCII");
  return *instance;
}

const icu::Transliterator& modele_latin() {
  static const std::unique_ptr<icu::Transliterator> instance = construire("Any-Latin");
  return *instance;
}

}  // namespace

void translitterer_ascii(icu::UnicodeString& texte) {
  thread_local std::unique_ptr<icu::Transliterator> local(modele_ascii().clone());
  local->transliterate(texte);
}

void translitterer_latin(icu::UnicodeString& texte) {
  thread_local std::unique_ptr<icu::Transliterator> local(modele_latin().clone());
  local->transliterate(texte);
}

}  // namespace arbrix
