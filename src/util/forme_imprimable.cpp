#include "util/forme_imprimable.h"

#include <unicode/normalizer2.h>
#include <unicode/uscript.h>

#include "util/texte.h"
#include "util/translit_ascii.h"
#include "util/utf8.h"

namespace arbrix {

namespace {

// How a character fares in the printable form.
enum class Sorte {
  gardee,    // a letter of a script printed as written
  neutre,    // common to all scripts: goes with its neighbours
  etrangere  // of a script that is transliterated
};

Sorte sorte(char32_t cp) {
  UErrorCode statut = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(cp), &statut);
  if (U_FAILURE(statut)) return Sorte::neutre;
  switch (script) {
    case USCRIPT_LATIN:
    case USCRIPT_GREEK:
    case USCRIPT_CYRILLIC:
      return Sorte::gardee;
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
    case USCRIPT_UNKNOWN:
      return Sorte::neutre;
    default:
      return Sorte::etrangere;
  }
}

// A stretch between two kept letters: transliterated when it holds a
// character of another script, as it is otherwise.
void ajouter_troncon(icu::UnicodeString& troncon, bool etranger, icu::UnicodeString& sortie) {
  if (etranger) translitterer_latin(troncon);
  sortie.append(troncon);
  troncon.remove();
}

icu::UnicodeString composer(const icu::UnicodeString& texte) {
  UErrorCode statut = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(statut);
  if (U_FAILURE(statut)) return texte;
  icu::UnicodeString compose = nfc->normalize(texte, statut);
  return U_FAILURE(statut) ? texte : compose;
}

}  // namespace

std::string forme_imprimable(std::string_view texte) {
  if (est_ascii(texte)) return std::string(texte);
  icu::UnicodeString sortie, troncon;
  bool etranger = false;  // the stretch holds a character to transliterate
  for (size_t pos = 0; pos < texte.size();) {
    const char32_t cp = lire_utf8(texte, pos);
    const Sorte s = sorte(cp);
    if (s == Sorte::gardee) {
      ajouter_troncon(troncon, etranger, sortie);
      etranger = false;
      sortie.append(static_cast<UChar32>(cp));
      continue;
    }
    etranger = etranger || s == Sorte::etrangere;
    troncon.append(static_cast<UChar32>(cp));
  }
  ajouter_troncon(troncon, etranger, sortie);
  std::string utf8;
  return composer(sortie).toUTF8String(utf8);
}

}  // namespace arbrix
