#include "util/ox_strutl.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>

#include "util/texte.h"
#include "util/texte_sur.h"
#include "util/translit_ascii.h"
#include "util/utf8.h"

namespace arbrix {

namespace {

// The last step, on an ASCII character: a letter in upper case, a digit as
// it is, nothing for the others.
void garder_alphanumerique(char c, std::string& sortie) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) sortie += c;
}

// ASCII text needs neither the case mapping tables nor the transliterator:
// its upper case is its own and Latin-ASCII leaves it as it is.
std::string normaliser_ascii(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (char c : texte) garder_alphanumerique(c, sortie);
  return sortie;
}

// The transliteration of a script without case (Han, Kana, Hangul, Arabic,
// Hebrew, Devanagari, Thai...) is written in lower case, which the upper-casing
// done before it could not reach: the last step upper-cases ASCII again.
std::string normaliser_unicode(std::string_view texte) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
  rendre_sur_en_flux(u);  // the joiners it may insert have no ASCII form
  u.toUpper(icu::Locale::getRoot());
  translitterer_ascii(u);
  std::string sortie;
  sortie.reserve(static_cast<size_t>(u.length()));
  for (int32_t i = 0; i < u.length(); ++i) {
    char16_t c = u.charAt(i);
    if (c < 0x80) garder_alphanumerique(static_cast<char>(c), sortie);
  }
  return sortie;
}

// Below U+0370 (the Latin letters, IPA, modifier letters and combining
// diacritics) the three steps act on each character alone, so the normal form
// of a text is that of its characters put end to end; a table of them spares
// the transliterator for the names and places of European files. The few
// characters that the transliterator reads with their neighbours (the micro
// sign and two Greek combining marks, the Bopomofo tone letters) are left to
// it.
constexpr char32_t kFinTable = 0x370;

bool depend_du_contexte(char32_t cp) {
  switch (cp) {
    case 0xB5: case 0x2C7: case 0x2C9: case 0x2CA: case 0x2CB:
    case 0x2EA: case 0x2EB: case 0x314: case 0x345:
      return true;
    default:
      return false;
  }
}

const std::array<std::string, kFinTable>& table_latine() {
  static const std::array<std::string, kFinTable> table = [] {
    std::array<std::string, kFinTable> t;
    for (char32_t cp = 0; cp < kFinTable; ++cp) {
      std::string caractere;
      ecrire_utf8(cp, caractere);
      t[cp] = normaliser_unicode(caractere);
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string normaliser_par_icu(std::string_view texte) { return normaliser_unicode(texte); }

std::string normaliser(std::string_view texte) {
  if (est_ascii(texte)) return normaliser_ascii(texte);
  const auto& table = table_latine();
  std::string sortie;
  sortie.reserve(texte.size());
  for (size_t pos = 0; pos < texte.size();) {
    bool valide = true;
    char32_t cp = lire_utf8(texte, pos, &valide);
    if (!valide || cp >= kFinTable || depend_du_contexte(cp)) return normaliser_unicode(texte);
    sortie += table[cp];
  }
  return sortie;
}

}  // namespace arbrix
