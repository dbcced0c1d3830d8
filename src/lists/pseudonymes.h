#ifndef ARBRIX_LISTS_PSEUDONYMES_H_
#define ARBRIX_LISTS_PSEUDONYMES_H_

#include <string>
#include <string_view>
#include <unordered_map>

namespace arbrix {

// The pseudonyms of one anonymised export. Surnames are told apart by their
// normal form (Dupont and DUPONT share one), given names by their text as
// written, spaces included ("Jean " and "Jean" get two). Each table numbers
// its new keys 1, 2, 3... on six digits at least ("Nom_000001",
// "Prénom_000001"); a number is never reused within one export.
class Pseudonymes {
 public:
  const std::string& nom(std::string_view patronyme);
  const std::string& prenoms(std::string_view prenoms);
  // "Auteur_000001", "Auteur_000002"...: one for each submitter record, kept
  // apart from the persons' names.
  std::string auteur();

  // The NAME value `valeur` of a person ("Jean /DUPONT/ Jr") with its two
  // parts replaced: "Prénom_000001/Nom_000001/". The given-names part is the
  // text before the first "/", the surname part the text between the first
  // and the second "/" (to the end when there is no second one); a value
  // without "/" is all given names, with an empty surname part. Whatever
  // follows the second "/" is dropped.
  std::string nom_complet(std::string_view valeur);

 private:
  struct Table {
    std::unordered_map<std::string, std::string> pseudonymes;
    long compteur = 0;
  };
  static const std::string& pseudonyme(Table& table, std::string cle, const char* prefixe);

  Table noms_, prenoms_;
  long auteurs_ = 0;
};

}  // namespace arbrix

#endif  // ARBRIX_LISTS_PSEUDONYMES_H_
