#ifndef ARBRIX_UTIL_FORME_IMPRIMABLE_H_
#define ARBRIX_UTIL_FORME_IMPRIMABLE_H_

#include <string>
#include <string_view>

namespace arbrix {

// The printable form of a text: what the documents print for it, the same
// for every text. Letters of the Latin, Greek and Cyrillic scripts, and the
// characters common to all scripts (digits, blanks, punctuation, symbols,
// combining marks), stay as written. A stretch in any other script (Han,
// kana, Hangul, Arabic, Hebrew, Thai...), with the common characters inside
// it, takes ICU's "Any-Latin" transliteration, diacritics kept: "山田 太郎"
// gives "shān tián tài láng" (ICU reads Han characters in Mandarin), "ヤマダ"
// gives "yamada". The result is composed (NFC); invalid UTF-8 gives U+FFFD.
// Pure and thread-safe.
std::string forme_imprimable(std::string_view texte);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_FORME_IMPRIMABLE_H_
