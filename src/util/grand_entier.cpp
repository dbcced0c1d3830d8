#include "util/grand_entier.h"

#include <algorithm>
#include <cmath>

namespace arbrix {
namespace {

constexpr std::uint64_t kBase = std::uint64_t{1} << 32;

}  // namespace

GrandEntier::GrandEntier(std::uint64_t valeur) {
  while (valeur != 0) {
    mots_.push_back(static_cast<std::uint32_t>(valeur));
    valeur >>= 32;
  }
}

GrandEntier GrandEntier::puissance_de_deux(std::size_t n) {
  GrandEntier resultat;
  resultat.mots_.assign(n / 32 + 1, 0);
  resultat.mots_.back() = std::uint32_t{1} << (n % 32);
  return resultat;
}

GrandEntier& GrandEntier::operator+=(const GrandEntier& autre) {
  if (mots_.size() < autre.mots_.size()) mots_.resize(autre.mots_.size(), 0);
  std::uint64_t retenue = 0;
  for (std::size_t i = 0; i < mots_.size(); ++i) {
    const std::uint64_t somme = retenue + mots_[i] + (i < autre.mots_.size() ? autre.mots_[i] : 0);
    mots_[i] = static_cast<std::uint32_t>(somme);
    retenue = somme >> 32;
    if (retenue == 0 && i >= autre.mots_.size()) break;
  }
  if (retenue != 0) mots_.push_back(static_cast<std::uint32_t>(retenue));
  return *this;
}

GrandEntier& GrandEntier::operator-=(const GrandEntier& autre) {
  std::int64_t emprunt = 0;
  for (std::size_t i = 0; i < mots_.size(); ++i) {
    std::int64_t difference = static_cast<std::int64_t>(mots_[i]) - emprunt -
                              (i < autre.mots_.size() ? static_cast<std::int64_t>(autre.mots_[i]) : 0);
    emprunt = difference < 0 ? 1 : 0;
    if (difference < 0) difference += static_cast<std::int64_t>(kBase);
    mots_[i] = static_cast<std::uint32_t>(difference);
    if (emprunt == 0 && i >= autre.mots_.size()) break;
  }
  normaliser();
  return *this;
}

GrandEntier& GrandEntier::multiplier(std::uint32_t facteur) {
  std::uint64_t retenue = 0;
  for (std::uint32_t& mot : mots_) {
    const std::uint64_t produit = std::uint64_t{mot} * facteur + retenue;
    mot = static_cast<std::uint32_t>(produit);
    retenue = produit >> 32;
  }
  if (retenue != 0) mots_.push_back(static_cast<std::uint32_t>(retenue));
  normaliser();
  return *this;
}

GrandEntier& GrandEntier::doubler_plus(unsigned bit) {
  std::uint32_t retenue = bit & 1;
  for (std::uint32_t& mot : mots_) {
    const std::uint32_t haut = mot >> 31;
    mot = (mot << 1) | retenue;
    retenue = haut;
  }
  if (retenue != 0) mots_.push_back(retenue);
  return *this;
}

std::strong_ordering GrandEntier::operator<=>(const GrandEntier& autre) const {
  if (mots_.size() != autre.mots_.size()) return mots_.size() <=> autre.mots_.size();
  for (std::size_t i = mots_.size(); i-- > 0;) {
    if (mots_[i] != autre.mots_[i]) return mots_[i] <=> autre.mots_[i];
  }
  return std::strong_ordering::equal;
}

std::string GrandEntier::decimal() const {
  if (mots_.empty()) return "0";
  // Divides by 10^9 over and over: nine digits at a time, the last first.
  std::vector<std::uint32_t> reste = mots_;
  std::vector<std::uint32_t> tranches;
  while (!reste.empty()) {
    std::uint64_t r = 0;
    for (std::size_t i = reste.size(); i-- > 0;) {
      const std::uint64_t courant = (r << 32) | reste[i];
      reste[i] = static_cast<std::uint32_t>(courant / 1'000'000'000);
      r = courant % 1'000'000'000;
    }
    while (!reste.empty() && reste.back() == 0) reste.pop_back();
    tranches.push_back(static_cast<std::uint32_t>(r));
  }
  std::string texte = std::to_string(tranches.back());
  for (std::size_t i = tranches.size() - 1; i-- > 0;) {
    const std::string tranche = std::to_string(tranches[i]);
    texte += std::string(9 - tranche.size(), '0') + tranche;
  }
  return texte;
}

double GrandEntier::approche() const {
  double valeur = 0;
  for (std::size_t i = mots_.size(); i-- > 0;) valeur = valeur * static_cast<double>(kBase) + mots_[i];
  return valeur;
}

void GrandEntier::normaliser() {
  while (!mots_.empty() && mots_.back() == 0) mots_.pop_back();
}

GrandEntier operator+(GrandEntier a, const GrandEntier& b) { return a += b; }
GrandEntier operator-(GrandEntier a, const GrandEntier& b) { return a -= b; }

unsigned pour_mille(const GrandEntier& a, const GrandEntier& b) {
  if (b.zero()) return 0;
  // The largest q of 0..1000 with q * 2b <= 2000a + b.
  GrandEntier cible = a;
  cible.multiplier(2000) += b;
  unsigned bas = 0, haut = 1000;
  while (bas < haut) {
    const unsigned milieu = (bas + haut + 1) / 2;
    GrandEntier essai = b;
    essai.multiplier(2 * milieu);
    if (essai <= cible) {
      bas = milieu;
    } else {
      haut = milieu - 1;
    }
  }
  return bas;
}

}  // namespace arbrix
