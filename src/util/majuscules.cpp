#include "util/majuscules.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "util/texte.h"

namespace arbrix {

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
  u.toUpper(icu::Locale::getRoot());
  std::string sortie;
  return u.toUTF8String(sortie);
}

}  // namespace arbrix
