// The person summary, its dates and its month labels.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "display/dat_mef.h"
#include "display/mise_en_forme_personne.h"
#include "display/options_affichage.h"
#include "display/ox_temps.h"

namespace arbrix {
namespace {

TEST(ListeMois, TablesFrancaisesQuelQueSoitLeLocale) {
  const std::vector<std::string> completes = {"janvier", "février", "mars",      "avril",
                                              "mai",     "juin",    "juillet",   "août",
                                              "septembre", "octobre", "novembre", "décembre"};
  const std::vector<std::string> courtes = {"jan", "fév", "mar", "avr", "mai", "jun",
                                            "jul", "aoû", "sep", "oct", "nov", "déc"};
  for (const char* locale : {"C", "fr_FR.UTF-8", "en_US.UTF-8", ""}) {
    std::setlocale(LC_ALL, locale);
    for (const char* type : {"", "0", "2"}) {
      const ListeMois mois = liste_mois(type);
      ASSERT_EQ(mois.size(), 12u);
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(mois.at(m), completes[m - 1]) << locale << " " << m;
    }
    const ListeMois trois = liste_mois("3");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(trois.at(m), courtes[m - 1]) << locale << " " << m;
  }
  std::setlocale(LC_ALL, "C");
}

struct CasDate {
  const char* date;
  const char* f0;
  const char* f1;
  const char* f2;
  const char* f3;
};

TEST(DatMef, LesQuatreFormats) {
  const CasDate cas[] = {
      {"18900217", "17/02/1890", "17-02-1890", "17 fév 1890", "17 février 1890"},
      {"18900203", "03/02/1890", "03-02-1890", "3 fév 1890", "3 février 1890"},
      {"18900200", "02/1890", "02-1890", "fév 1890", "février 1890"},
      {"18900000", "1890", "1890", "1890", "1890"},
      {"08900000", "0890", "0890", "890", "890"},
      {"00000000", "0000", "0000", "", ""},
      {"18900017", "17/00/1890", "17-00-1890", "17 1890", "17 1890"},
      {"18901231", "31/12/1890", "31-12-1890", "31 déc 1890", "31 décembre 1890"},
      {"18900800", "08/1890", "08-1890", "aoû 1890", "août 1890"},
  };
  const ListeMois courts = liste_mois("3"), longs = liste_mois("");
  for (const CasDate& c : cas) {
    EXPECT_EQ(DatMef::mef(c.date, "0", courts), c.f0) << c.date;
    EXPECT_EQ(DatMef::mef(c.date, "1", courts), c.f1) << c.date;
    EXPECT_EQ(DatMef::mef(c.date, "2", courts), c.f2) << c.date;
    EXPECT_EQ(DatMef::mef(c.date, "3", longs), c.f3) << c.date;
    EXPECT_EQ(DatMef::mef(c.date, 2, courts), c.f2) << c.date;
  }
}

TEST(DatMef, EntreesHorsNorme) {
  EXPECT_EQ(DatMef::mef(), "");
  EXPECT_EQ(DatMef::mef("", "2"), "");
  EXPECT_EQ(DatMef::mef("1890"), "Date8NumSvp!");
  EXPECT_EQ(DatMef::mef("1890021A"), "Date8NumSvp!");
  EXPECT_EQ(DatMef::mef("189002170"), "Date8NumSvp!");
  EXPECT_EQ(DatMef::mef("-1890021"), "Date8NumSvp!");
  EXPECT_EQ(DatMef::mef("18900217", "4"), "àProgrammer");
  EXPECT_EQ(DatMef::mef("18900217", "x"), "àProgrammer");
  // A whole number is read as its decimal text.
  EXPECT_EQ(DatMef::mef(std::to_string(18900217LL)), "17/02/1890");
  EXPECT_EQ(DatMef::mef(std::to_string(18900217LL), 1), "17-02-1890");
  EXPECT_EQ(DatMef::mef(std::to_string(8900000LL)), "Date8NumSvp!");
  // A month that has no label is written as its number.
  EXPECT_EQ(DatMef::mef("18901317", "2", liste_mois("3")), "17 13 1890");
}

// A certain date (none for the empty text).
InfosDate certaine(const char* d) {
  if (*d == '\0') return {};
  return {"X", "X", d, "", "", ""};
}

struct CasResume {
  const char* options;
  const char* naissance;
  const char* deces;
  const char* resume;
};

// Jean Dupont, person 12.
TEST(MiseEnFormePersonne, ExemplesEtCasLimites) {
  const CasResume cas[] = {
      {"pn", "18900217", "19500503", "Jean Dupont"},
      {"pndt:#()", "18900217", "19500503", "Jean Dupont (#12) - dn: 17/02/1890 dd: 03/05/1950"},
      {"#dtt:", "18900217", "19500503", "Jean Dupont #12 - dn: 17/02/1890 dd: 03/05/1950"},
      {"np,maj#avdtt[2", "18900217", "19500503", "#12 DUPONT, Jean - 17 fév 1890-3 mai 1950"},
      {"#()dte:[3", "18900217", "19500503", "Jean Dupont (#12) dn: 17 février 1890 dd: 3 mai 1950"},
      {"dtt[1", "18900217", "", "Jean Dupont - 17-02-1890-"},
      {"dtt:", "", "19500000", "Jean Dupont - dd: 1950"},
      // The empty string is what "pn" is: names only.
      {"", "18900217", "19500503", "Jean Dupont"},
      // Case does not matter.
      {"NP,MAJ", "", "", "DUPONT, Jean"},
      {"np", "", "", "Dupont Jean"},
      // "()" and "av" without "#" do nothing; ":" and "dte" without "dt" neither.
      {"()av:dte", "18900217", "", "Jean Dupont dn: 17/02/1890"},
      {"()av:", "18900217", "", "Jean Dupont"},
      // Dates chosen but none known: nothing added, not even the separator.
      {"dtt:", "", "", "Jean Dupont"},
      {"dtt", "", "_", "Jean Dupont"},
      {"dtt", "", "19500503", "Jean Dupont - -03/05/1950"},
      {"dte:", "18900217", "_", "Jean Dupont dn: 17/02/1890"},
      // Only the first "[" counts; an unknown format or none after it is 0.
      {"dtt[9", "18900217", "", "Jean Dupont - 17/02/1890-"},
      {"dtt[x[2", "18900217", "", "Jean Dupont - 17/02/1890-"},
      {"dtt[", "18900217", "", "Jean Dupont - 17/02/1890-"},
      {"dtt[0", "18900217", "", "Jean Dupont - 17/02/1890-"},
      // A date that is not eight digits is marked, the summary goes on.
      {"dtt:", "1890", "19500503", "Jean Dupont - dn: Date8NumSvp! dd: 03/05/1950"},
  };
  for (const CasResume& c : cas) {
    EXPECT_EQ(MiseEnFormePersonne(c.options).resume(12, "Jean", "Dupont", certaine(c.naissance), certaine(c.deces)),
              c.resume)
        << c.options;
  }
}

TEST(MiseEnFormePersonne, CapitalesUnicodeEtNomsVides) {
  EXPECT_EQ(MiseEnFormePersonne("np,maj").resume(3, "Élise", "de l'Écluse-Straße", {}, {}),
            "DE L'ÉCLUSE-STRASSE, Élise");
  // A person with no names: only what the options add.
  EXPECT_EQ(MiseEnFormePersonne("pndt:#()").resume(12, "", "", {}, {}), "  (#12)");
  EXPECT_EQ(MiseEnFormePersonne("np,").resume(12, "Jean", "", {}, {}), ", Jean");
}

// Capitals of the printable form: Greek and Cyrillic in their own capitals,
// the scripts without capitals in Latin letters first; without "maj" the
// surname stays as written, whatever its script.
TEST(MiseEnFormePersonne, CapitalesDesNomsDeToutesEcritures) {
  struct {
    const char *prenom, *patronyme, *en_capitales, *tel_quel;
  } table[] = {
      {"Ольга", "Мальцев", "МАЛЬЦЕВ, Ольга", "Мальцев, Ольга"},
      {"Ελένη", "Παπαδοπούλου", "ΠΑΠΑΔΟΠΟΥΛΟΥ, Ελένη", "Παπαδοπούλου, Ελένη"},
      {"太郎", "山田", "SHĀN TIÁN, 太郎", "山田, 太郎"},
      {"Jérôme", "Œillet", "ŒILLET, Jérôme", "Œillet, Jérôme"},
      {"Ali", "عباس", "ʿBẠS, Ali", "عباس, Ali"},
  };
  for (const auto& c : table) {
    EXPECT_EQ(MiseEnFormePersonne("np,maj").resume(1, c.prenom, c.patronyme, {}, {}), c.en_capitales);
    EXPECT_EQ(MiseEnFormePersonne("np,").resume(1, c.prenom, c.patronyme, {}, {}), c.tel_quel);
  }
}

struct CasOptions {
  const char* lue;
  const char* ecrite;
};

TEST(OptionsAffichage, RelectureDansLOrdreFixe) {
  const CasOptions cas[] = {
      {"pndt:#()", "#()dtt:"},
      {"#dtt:", "#dtt:"},
      {"np,maj#avdte[2", "np,maj#avdte[2"},
      {"[3", "[3"},
      {"pn", ""},
      {"", ""},
      {"[2dt:np#()av,maj", "np,maj#av()dtt:[2"},
      {"()av:dte", "dte:"},
      {"dte[0", "dte"},
      {"NP,MAJ#AV()DTE:[3", "np,maj#av()dte:[3"},
      {"pndt:#()~", "#()dtt:~"},
      {"~", ""},
      {"dte~[2", "dte~[2"},
  };
  for (const CasOptions& c : cas) {
    EXPECT_EQ(ecrire_options_affichage(lire_options_affichage(c.lue)), c.ecrite) << c.lue;
  }
  OptionsAffichage tout;
  tout.nom_d_abord = tout.virgule = tout.majuscules = tout.numero = tout.numero_avant =
      tout.parentheses = tout.dates = tout.etiquettes = tout.nuances = true;
  tout.format_date = 3;
  EXPECT_EQ(ecrire_options_affichage(tout), "np,maj#av()dtt:~[3");
  // The MySQL column holds 30 characters.
  EXPECT_EQ(ecrire_options_affichage(tout).size(), 18u);
}

// Under "~" an uncertain date says so; without it, a string stored before
// the switch existed gives exactly the summaries it gave.
TEST(MiseEnFormePersonne, DatesIncertaines) {
  const InfosDate vers_1747{"X", "R", "17470000", "", "", ""};
  const InfosDate avant_1806{"X", "V", "18060000", "", "", ""};
  const struct {
    const char* options;
    InfosDate naissance, deces;
    const char* resume;
  } cas[] = {
      {"pndt:#()", vers_1747, avant_1806, "Jean Dupont (#12) - dn: 1747 dd: 1806"},
      {"pndt:#()~", vers_1747, avant_1806, "Jean Dupont (#12) - dn: vers 1747 dd: av. 1806"},
      {"dtt~", {"X", "P", "19000000", "", "", ""}, {}, "Jean Dupont - ap. 1900-"},
      {"dtt:~[3", {"X", "E", "18000000", "", "18100315", ""}, {}, "Jean Dupont - dn: entre 1800 et 15 mars 1810"},
      {"dtt:~", {"E", "R", "17500000", "", "", ""}, {"C", "X", "18200000", "", "", ""},
       "Jean Dupont - dn: est. vers 1750 dd: calc. 1820"},
      {"dtt:~", {"X", "D", "18500000", "", "", ""}, {"X", "J", "", "", "18600000", ""},
       "Jean Dupont - dn: depuis 1850 dd: jusqu'à 1860"},
      // "TO 1860" has no first date: without "~" it shows none, as before.
      {"dtt:", {}, {"X", "J", "", "", "18600000", ""}, "Jean Dupont"},
      {"dtt:~", certaine("18900217"), {"X", "X", "_", "", "", ""}, "Jean Dupont - dn: 17/02/1890"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(MiseEnFormePersonne(c.options).resume(12, "Jean", "Dupont", c.naissance, c.deces), c.resume)
        << c.options;
  }
}

}  // namespace
}  // namespace arbrix
