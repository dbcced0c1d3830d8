#include "util/texte_sur.h"

#include <unicode/normalizer2.h>

#include <utility>

namespace arbrix {

namespace {

constexpr char16_t kJoncteurGraphemes = 0x034F;

const icu::Normalizer2& nfkd() {
  UErrorCode statut = U_ZERO_ERROR;
  return *icu::Normalizer2::getNFKDInstance(statut);  // built into ICU's data
}

// The non-starters at each end of a character's compatibility decomposition.
// `toutes`: the decomposition holds nothing else (then both counts are its
// length), so the character extends the run it follows instead of ending it.
struct NonInitiales {
  int32_t en_tete = 0;
  int32_t en_queue = 0;
  bool toutes = false;
};

bool est_non_initiale(UChar32 cp) { return nfkd().getCombiningClass(cp) != 0; }

NonInitiales non_initiales(UChar32 cp) {
  if (cp < 0xA0) return {};  // ASCII and C1 controls: starters that never decompose
  icu::UnicodeString decomposition;
  if (!nfkd().getDecomposition(cp, decomposition)) decomposition.setTo(cp);
  NonInitiales n;
  const int32_t longueur = decomposition.length();
  int32_t debut = 0;
  while (debut < longueur && est_non_initiale(decomposition.char32At(debut))) {
    ++n.en_tete;
    debut = decomposition.moveIndex32(debut, 1);
  }
  if (debut == longueur) {
    n.toutes = true;
    n.en_queue = n.en_tete;
    return n;
  }
  // A starter lies at `debut`: the walk back stops there at the latest.
  int32_t fin = decomposition.moveIndex32(longueur, -1);
  while (est_non_initiale(decomposition.char32At(fin))) {
    ++n.en_queue;
    fin = decomposition.moveIndex32(fin, -1);
  }
  return n;
}

}  // namespace

void rendre_sur_en_flux(icu::UnicodeString& texte) {
  // Built only when a joiner goes in: most texts come back untouched.
  icu::UnicodeString sortie;
  bool modifie = false;
  int32_t recopie = 0;  // texte[recopie, i) is still to be appended to sortie
  int32_t suite = 0;    // non-starters in a row before position i
  for (int32_t i = 0; i < texte.length(); i = texte.moveIndex32(i, 1)) {
    const NonInitiales n = non_initiales(texte.char32At(i));
    if (suite + n.en_tete > kMaxNonInitiales) {
      sortie.append(texte, recopie, i - recopie).append(kJoncteurGraphemes);
      recopie = i;
      suite = 0;
      modifie = true;
    }
    suite = n.toutes ? suite + n.en_tete : n.en_queue;
  }
  if (!modifie) return;
  sortie.append(texte, recopie, texte.length() - recopie);
  texte = std::move(sortie);
}

}  // namespace arbrix
