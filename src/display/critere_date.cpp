#include "display/critere_date.h"

#include <array>
#include <vector>

#include "util/calendrier.h"
#include "util/caracteres_controle.h"
#include "util/texte.h"

namespace arbrix {

namespace {

constexpr const char* kFormes = "aaaa, mm/aaaa ou jj/mm/aaaa";

std::string cite(std::string_view texte) { return "« " + texte_affichable(texte, 40) + " »"; }

std::vector<std::string_view> couper(std::string_view texte, char separateur) {
  std::vector<std::string_view> parties;
  size_t debut = 0;
  for (size_t pos; (pos = texte.find(separateur, debut)) != std::string_view::npos; debut = pos + 1) {
    parties.push_back(texte.substr(debut, pos - debut));
  }
  parties.push_back(texte.substr(debut));
  return parties;
}

// A part of 1 to `max` digits.
std::optional<int> nombre(std::string_view chiffres, size_t max) {
  if (chiffres.empty() || chiffres.size() > max) return std::nullopt;
  int v = 0;
  for (char c : chiffres) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

long aaaammjj(int annee, int mois, int jour) { return annee * 10000L + mois * 100L + jour; }

long premier_jour(const DateSaisie& d) {
  return aaaammjj(d.annee, d.mois == 0 ? 1 : d.mois, d.jour == 0 ? 1 : d.jour);
}

// Days past the end of a short month do no harm to the comparisons: only the
// order of the numbers counts.
long dernier_jour(const DateSaisie& d) {
  return aaaammjj(d.annee, d.mois == 0 ? 12 : d.mois, d.jour == 0 ? 31 : d.jour);
}

std::optional<CritereDate::Genre> genre_nomme(std::string_view nom) {
  if (nom == "exact") return CritereDate::Genre::Exact;
  if (nom == "avant") return CritereDate::Genre::Avant;
  if (nom == "apres" || nom == "après") return CritereDate::Genre::Apres;
  if (nom == "entre") return CritereDate::Genre::Entre;
  return std::nullopt;
}

}  // namespace

Resultat<DateSaisie> lire_date_saisie(std::string_view texte) {
  texte = rogner(texte);
  if (texte.empty()) return Statut::saisie(std::string("Saisissez une date : ") + kFormes + ".");
  const std::vector<std::string_view> parties = couper(texte, '/');
  const Statut invalide = Statut::saisie("La date " + cite(texte) + " n'est pas valide : saisissez " +
                                        kFormes + ".");
  if (parties.size() > 3) return invalide;
  DateSaisie d;
  const auto annee = nombre(parties.back(), 4);
  if (!annee || *annee == 0) return invalide;
  d.annee = *annee;
  if (parties.size() >= 2) {
    const auto mois = nombre(parties[parties.size() - 2], 2);
    if (!mois) return invalide;
    if (*mois < 1 || *mois > 12) {
      return Statut::saisie("Le mois de la date " + cite(texte) + " doit aller de 1 à 12.");
    }
    d.mois = *mois;
  }
  if (parties.size() == 3) {
    const auto jour = nombre(parties[0], 2);
    if (!jour) return invalide;
    if (!date_existe(d.annee, d.mois, *jour)) {
      return Statut::saisie("Le jour de la date " + cite(texte) + " n'existe pas.");
    }
    d.jour = *jour;
  }
  return d;
}

Resultat<CritereDate> CritereDate::creer(Genre genre, std::string_view date, std::string_view date2) {
  const Resultat<DateSaisie> d = lire_date_saisie(date);
  if (!d.ok()) return d.statut();
  if (genre != Genre::Entre) {
    return CritereDate(genre, premier_jour(*d), dernier_jour(*d));
  }
  const Resultat<DateSaisie> d2 = lire_date_saisie(date2);
  if (!d2.ok()) return Statut::saisie("Seconde date de « Entre » : " + d2.message());
  if (dernier_jour(*d2) < premier_jour(*d)) {
    return Statut::saisie("La seconde date " + cite(date2) + " précède la première " + cite(date) +
                         ".");
  }
  return CritereDate(genre, premier_jour(*d), dernier_jour(*d2));
}

Resultat<CritereDate> CritereDate::lire(std::string_view texte) {
  const std::vector<std::string_view> parties = couper(texte, ':');
  const auto genre = genre_nomme(parties[0]);
  const size_t attendues = genre == Genre::Entre ? 3 : 2;
  if (!genre || parties.size() != attendues) {
    return Statut::saisie("Critère de date " + cite(texte) +
                         " invalide : écrivez avant:DATE, apres:DATE, exact:DATE ou "
                         "entre:DATE:DATE, où DATE est " + kFormes + ".");
  }
  return creer(*genre, parties[1], attendues == 3 ? parties[2] : std::string_view());
}

bool CritereDate::retient(std::string_view date_stockee) const {
  if (date_stockee.size() != 8) return false;
  std::array<int, 3> champs{};  // year, month, day
  const std::array<std::string_view, 3> textes = {date_stockee.substr(0, 4), date_stockee.substr(4, 2),
                                                  date_stockee.substr(6, 2)};
  for (size_t i = 0; i < 3; ++i) {
    const auto v = nombre(textes[i], 4);
    if (!v) return false;
    champs[i] = *v;
  }
  if (champs[0] == 0) return false;
  const DateSaisie stockee{champs[0], champs[1], champs[2]};
  const long debut = premier_jour(stockee), fin = dernier_jour(stockee);
  switch (genre_) {
    case Genre::Avant: return fin < debut_;
    case Genre::Apres: return debut > fin_;
    case Genre::Exact:
    case Genre::Entre: return debut >= debut_ && fin <= fin_;
  }
  return false;
}

}  // namespace arbrix
