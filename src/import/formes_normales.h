#ifndef ARBRIX_IMPORT_FORMES_NORMALES_H_
#define ARBRIX_IMPORT_FORMES_NORMALES_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace arbrix {

// The normal forms (normaliser) of the names and places of one import. Names
// and places repeat throughout a tree, and the transliteration is costly:
// each text is computed once, up to a bound on the texts kept.
class FormesNormales {
 public:
  explicit FormesNormales(std::size_t max_textes = 200000) : max_textes_(max_textes) {}
  // normaliser(texte).
  std::string forme(std::string_view texte);

 private:
  std::size_t max_textes_;
  std::unordered_map<std::string, std::string> memo_;
};

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_FORMES_NORMALES_H_
