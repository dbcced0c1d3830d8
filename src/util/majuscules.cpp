#include "util/majuscules.h"

#include <unicode/locid.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>

#include "util/texte.h"

namespace arbrix {
namespace {

bool contient_du_grec(const icu::UnicodeString& u) {
  for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
    UErrorCode statut = U_ZERO_ERROR;
    if (uscript_getScript(u.char32At(i), &statut) == USCRIPT_GREEK) return true;
  }
  return false;
}

}  // namespace

std::string majuscules(std::string_view texte) {
  if (est_ascii(texte)) {
    std::string sortie(texte);
    for (char& c : sortie) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return sortie;
  }
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
  // Greek capitals drop their accents (Greek rules touch no other script).
  u.toUpper(contient_du_grec(u) ? icu::Locale("el") : icu::Locale::getRoot());
  std::string sortie;
  return u.toUTF8String(sortie);
}

}  // namespace arbrix
