// Every DATE of the GEDCOM 5.5.1 and 7.0 date test files (every form of the
// standards' grammar: calendars, eras, dual years, ranges), each made the
// birth of a person of its own and imported: no stored date may name a day
// the written date does not. The periods a written date names are computed
// here by a reading of the grammar of its own, with the Julian calendar by
// Julian day numbers, not by the import's reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "import_test_commun.h"

namespace arbrix::test {
namespace {

struct Intervalle {
  long long premier = 0, dernier = 0;  // Julian day numbers
};

long long jdn_gregorien(long long a, long long m, long long j) {
  const long long b = (14 - m) / 12, y = a + 4800 - b, mm = m + 12 * b - 3;
  return j + (153 * mm + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

long long jdn_julien(long long a, long long m, long long j) {
  const long long b = (14 - m) / 12, y = a + 4800 - b, mm = m + 12 * b - 3;
  return j + (153 * mm + 2) / 5 + 365 * y + y / 4 - 32083;
}

// The days a year, month or day names (0 for a part not given).
template <class Jdn>
Intervalle jours(Jdn jdn, long long a, long long m, long long j) {
  if (j > 0) return {jdn(a, m, j), jdn(a, m, j)};
  if (m > 0) return {jdn(a, m, 1), (m == 12 ? jdn(a + 1, 1, 1) : jdn(a, m + 1, 1)) - 1};
  return {jdn(a, 1, 1), jdn(a + 1, 1, 1) - 1};
}

int mois_gedcom(const std::string& mot) {
  static const std::vector<std::string> mois{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  for (size_t i = 0; i < mois.size(); ++i) {
    if (mois[i] == mot) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The Republican calendar by the published concordance: 1 vendémiaire of
// the years I to XIV.
std::optional<Intervalle> jours_republicains(long long an, long long m, long long j) {
  static const int debut_septembre[15] = {0, 22, 22, 22, 23, 22, 22, 22, 23, 23, 23, 23, 24, 23, 23};
  if (an < 1 || an > 14) return std::nullopt;
  const auto debut = [](long long a) { return jdn_gregorien(1791 + a, 9, debut_septembre[a]); };
  const long long fin_annee = an == 14 ? jdn_gregorien(1805, 12, 31) : debut(an + 1) - 1;
  if (m == 0) return Intervalle{debut(an), fin_annee};
  const long long premier = debut(an) + (m - 1) * 30;
  const long long dernier = m == 13 ? fin_annee : std::min(premier + 29, fin_annee);
  if (premier > fin_annee) return std::nullopt;
  if (j == 0) return Intervalle{premier, dernier};
  if (premier + j - 1 > dernier) return std::nullopt;
  return Intervalle{premier + j - 1, premier + j - 1};
}

int mois_republicain(const std::string& mot) {
  static const std::vector<std::string> mois{"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                             "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
  for (size_t i = 0; i < mois.size(); ++i) {
    if (mois[i] == mot) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The days one written date names; none for a date before our era or of a
// calendar Arbrix cannot read.
std::vector<Intervalle> periodes_d_une_date(std::vector<std::string> mots) {
  if (mots.empty()) return {};
  std::string calendrier = "GREGORIAN";
  if (mots[0] == "GREGORIAN" || mots[0] == "JULIAN" || mots[0] == "HEBREW" || mots[0] == "FRENCH_R" ||
      mots[0] == "ROMAN" || mots[0] == "UNKNOWN" || mots[0][0] == '_' || mots[0][0] == '@') {
    calendrier = mots[0] == "@#DJULIAN@" ? "JULIAN" : mots[0] == "@#DGREGORIAN@" ? "GREGORIAN" : mots[0];
    mots.erase(mots.begin());
  }
  if (mots.empty() || mots.back() == "B.C." || mots.back() == "BCE") return {};
  if (calendrier == "FRENCH_R") {
    const long long m = mots.size() >= 2 ? mois_republicain(mots[mots.size() - 2]) : 0;
    const long long j = mots.size() == 3 ? std::stoll(mots[0]) : 0;
    const std::optional<Intervalle> p = jours_republicains(std::stoll(mots.back()), m, j);
    return p ? std::vector<Intervalle>{*p} : std::vector<Intervalle>{};
  }
  if (calendrier == "HEBREW") {
    // The Hebrew years of these files are all before our era.
    EXPECT_LT(std::stoll(mots.back()), 3761) << "a Hebrew date of our era: the test must read it";
    return {};
  }
  if (calendrier != "GREGORIAN" && calendrier != "JULIAN") return {};
  const std::string annee = mots.back();
  const long long a = std::stoll(annee.substr(0, annee.find('/')));
  const bool double_annee = annee.find('/') != std::string::npos;
  const long long m = mots.size() >= 2 ? mois_gedcom(mots[mots.size() - 2]) : 0;
  const long long j = mots.size() == 3 ? std::stoll(mots[0]) : 0;
  std::vector<Intervalle> periodes;
  for (long long an : {a, a + 1}) {
    if (an == a + 1 && !double_annee) break;
    periodes.push_back(calendrier == "JULIAN" ? jours(jdn_julien, an, m, j) : jours(jdn_gregorien, an, m, j));
  }
  return periodes;
}

// The days a DATE value names: those of each of its dates.
std::vector<Intervalle> periodes_ecrites(const std::string& valeur) {
  std::istringstream flux(valeur);
  std::vector<std::vector<std::string>> dates(1);
  for (std::string mot; flux >> mot;) {
    if (mot[0] == '(') break;  // the phrase of INT, or a date made of a phrase
    if (mot == "ABT" || mot == "BEF" || mot == "AFT" || mot == "CAL" || mot == "EST" || mot == "INT" ||
        mot == "FROM" || mot == "BET") {
      continue;
    }
    if (mot == "TO" || mot == "AND") {
      dates.emplace_back();
      continue;
    }
    dates.back().push_back(mot);
  }
  std::vector<Intervalle> periodes;
  for (const auto& date : dates) {
    for (const Intervalle& p : periodes_d_une_date(date)) periodes.push_back(p);
  }
  return periodes;
}

// The days a stored aaaammjj date names.
Intervalle periode_stockee(const std::string& d) {
  return jours(jdn_gregorien, std::stoll(d.substr(0, 4)), std::stoll(d.substr(4, 2)), std::stoll(d.substr(6, 2)));
}

bool dans(const std::string& stockee, const std::vector<Intervalle>& ecrites) {
  const Intervalle s = periode_stockee(stockee);
  for (const Intervalle& e : ecrites) {
    if (s.premier <= e.dernier && e.premier <= s.dernier) return true;
  }
  return false;
}

// One person per DATE line of the file, its birth on that date.
std::vector<std::string> valeurs_date(const std::string& chemin) {
  std::ifstream flux(chemin);
  std::vector<std::string> valeurs;
  for (std::string ligne; std::getline(flux, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.rfind("2 DATE", 0) == 0) valeurs.push_back(ligne.size() > 7 ? ligne.substr(7) : "");
  }
  return valeurs;
}

TEST(DatesEcrites, NoStoredDateNamesADayTheWrittenDateDoesNot) {
  for (const char* version : {"5", "7"}) {
    SCOPED_TRACE(version);
    const std::vector<std::string> valeurs = valeurs_date(fixture(std::string("gedcom7code/") + version + "/date-all.ged"));
    ASSERT_GT(valeurs.size(), 2000u);
    std::string fichier = std::string("0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS ") +
                          (version == std::string("5") ? "5.5.1" : "7.0") + "\n";
    for (size_t i = 0; i < valeurs.size(); ++i) {
      fichier += "0 @I" + std::to_string(i + 1) + "@ INDI\n1 BIRT\n2 DATE " + valeurs[i] + "\n";
    }
    fichier += "0 TRLR\n";

    MagasinImport magasin;
    const Id id_db = magasin.nouveau_jeu();
    const Execution e = importer_test(magasin, id_db, ecrire_fichier(magasin, "dates.ged", fichier));
    ASSERT_TRUE(e.resultat.complet()) << e.console;
    const auto lignes = magasin.lignes("SELECT id_ind, dtn_d, dtn_d2 FROM individu WHERE id_db = " +
                                       std::to_string(id_db) + " ORDER BY id_ind");
    ASSERT_EQ(lignes.size(), valeurs.size());
    int lues = 0;
    for (const auto& l : lignes) {
      const std::string& valeur = valeurs[std::stoul(l[0]) - 1];
      const std::vector<Intervalle> ecrites = periodes_ecrites(valeur);
      for (const std::string& stockee : {l[1], l[2]}) {
        if (stockee.empty() || stockee == "NULL") continue;
        ++lues;
        EXPECT_TRUE(dans(stockee, ecrites)) << "\"" << valeur << "\" stored as " << stockee;
      }
    }
    // Most dates of the files are of our era and read.
    EXPECT_GT(lues, 1000);
  }
}

}  // namespace
}  // namespace arbrix::test
