// The record handlers on their own: what each line does to the working record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "import/bloc_fam.h"
#include "import/bloc_head.h"
#include "import/bloc_indi.h"

namespace arbrix {
namespace {

struct LigneTest {
  char niveau;
  std::string tag, valeur;
};

class Blocs : public testing::Test {
 protected:
  Blocs() { gedcom_.console = &console_; }
  BlocI personne(const std::vector<LigneTest>& lignes) {
    BlocI bloc;
    for (const auto& l : lignes) trt_bloc_I(l.niveau, l.tag, l.valeur, gedcom_, bloc);
    return bloc;
  }
  BlocF famille(const std::vector<LigneTest>& lignes) {
    BlocF bloc;
    for (const auto& l : lignes) trt_bloc_F(l.niveau, l.tag, l.valeur, gedcom_, bloc);
    return bloc;
  }
  std::ostringstream console_;
  Gedcom gedcom_;
};

TEST_F(Blocs, NomCoupeAuxBarres) {
  struct Cas {
    std::vector<LigneTest> lignes;
    std::string prenom, patronyme;
  };
  const std::vector<Cas> cas = {
      {{{'1', "NAME", "Jean Pierre /Dupont/"}}, "Jean Pierre", "Dupont"},
      {{{'1', "NAME", "/Dupont/"}}, "", "Dupont"},
      {{{'1', "NAME", "Jean /Dupont/ fils"}}, "Jean", "Dupont"},
      {{{'1', "NAME", "Jean Dupont"}}, "", ""},
      {{{'1', "NAME", "Jean /Dupont/"}, {'1', "NAME", "Jeannot"}}, "Jean", "Dupont"},
      {{{'1', "NAME", "Jean /Dupont/"}, {'1', "NAME", "Paul /Martin"}}, "Paul", "Martin"},
      {{{'1', "NAME", "Jean /Dupont/"}, {'2', "GIVN", "Autre"}, {'2', "SURN", "Autre"}}, "Jean", "Dupont"},
  };
  for (const Cas& c : cas) {
    const BlocI b = personne(c.lignes);
    EXPECT_EQ(b.prenom, c.prenom) << c.lignes[0].valeur;
    EXPECT_EQ(b.patronyme, c.patronyme) << c.lignes[0].valeur;
  }
}

TEST_F(Blocs, DeuxiemeNaissanceVideLeLieuPasLaDate) {
  const BlocI b = personne({{'1', "BIRT", ""}, {'2', "DATE", "1850"}, {'2', "PLAC", "Paris"},
                            {'1', "BIRT", ""}, {'1', "CHR", ""}, {'2', "DATE", "1851"},
                            {'2', "PLAC", "Rome"}});
  EXPECT_EQ(b.date_naiss.d, "18500000");
  EXPECT_EQ(b.lieu_naiss, "");
}

TEST_F(Blocs, DecesEtPointeurs) {
  const BlocI b = personne({{'1', "DEAT", ""}, {'2', "DATE", "5 MAR 1910"}, {'2', "PLAC", "Lyon"},
                            {'3', "DATE", "1999"}, {'1', "FAMS", "@F3@"}, {'1', "FAMS", "@F7@"},
                            {'1', "FAMC", "@F1@"}, {'1', "FAMC", "@F2@"}, {'1', "SEX", "F"}});
  EXPECT_EQ(b.date_deces.d, "19100305");
  EXPECT_EQ(b.lieu_deces, "Lyon");
  EXPECT_EQ(b.unions, (std::vector<Id>{3, 7}));
  EXPECT_EQ(b.union_parents, 2);
  EXPECT_EQ(b.sexe, "F");
}

TEST_F(Blocs, PointeurInvalideAverti) {
  gedcom_.num_l = 17;
  const BlocI b = personne({{'1', "FAMS", "@Fx@"}, {'1', "FAMS", "@F2@"}, {'1', "FAMC", "F1"}});
  EXPECT_EQ(b.unions, (std::vector<Id>{2}));
  EXPECT_EQ(b.union_parents, std::nullopt);
  EXPECT_NE(console_.str().find("@Fx@"), std::string::npos);
  EXPECT_NE(console_.str().find("ligne 17"), std::string::npos);
}

TEST_F(Blocs, MariageRepeteGardeLeLieuSeparationDerniereDate) {
  const BlocF f = famille({{'1', "MARR", ""}, {'2', "DATE", "1875"}, {'2', "PLAC", "Lyon"},
                           {'1', "MARR", ""}, {'2', "DATE", "1876"},
                           {'1', "DIV", ""}, {'2', "DATE", "1900"}, {'2', "PLAC", "Rome"},
                           {'1', "_SEPR", ""}, {'2', "DATE", "1901"},
                           {'1', "HUSB", "@I1@"}, {'1', "HUSB", "@I2@"}, {'1', "CHIL", "@I5@"},
                           {'1', "CHIL", "@I4@"}});
  EXPECT_EQ(f.date_marr.d, "18760000");
  EXPECT_EQ(f.lieu_marr, "Lyon");
  EXPECT_EQ(f.date_sep.d, "19010000");
  EXPECT_EQ(f.id_mari, 2);
  EXPECT_EQ(f.id_fem, std::nullopt);
  EXPECT_EQ(f.enfants, (std::vector<Id>{5, 4}));
}

TEST_F(Blocs, EnteteVersionEtCodage) {
  BlocH h;
  EXPECT_EQ(trt_bloc_HEAD('1', "SOUR", "X", gedcom_, h), std::nullopt);
  EXPECT_EQ(trt_bloc_HEAD('2', "VERS", "9.9", gedcom_, h), std::nullopt);  // under SOUR
  EXPECT_EQ(trt_bloc_HEAD('1', "GEDC", "", gedcom_, h), std::nullopt);
  EXPECT_EQ(trt_bloc_HEAD('2', "VERS", "5.5.1", gedcom_, h), std::nullopt);
  EXPECT_EQ(trt_bloc_HEAD('2', "VERS", "7.0", gedcom_, h), "7.0");
  EXPECT_EQ(trt_bloc_HEAD('1', "CHAR", "utf-8", gedcom_, h), std::nullopt);
  EXPECT_FALSE(gedcom_.utf8);
  trt_bloc_HEAD('1', "CHAR", "UTF-8", gedcom_, h);
  EXPECT_TRUE(gedcom_.utf8);
  EXPECT_FALSE(h.dans_gedc);
  EXPECT_EQ(trt_bloc_HEAD('2', "VERS", "7.0", gedcom_, h), std::nullopt);  // GEDC closed
}

TEST_F(Blocs, AnselSaufMarqueDOrdreDesOctets) {
  BlocH h;
  trt_bloc_HEAD('1', "CHAR", "ANSEL", gedcom_, h);
  EXPECT_TRUE(gedcom_.ansel);
  Gedcom fixe;
  fixe.utf8 = fixe.codage_fixe = true;
  trt_bloc_HEAD('1', "CHAR", "ANSEL", fixe, h);
  EXPECT_FALSE(fixe.ansel);
  EXPECT_TRUE(fixe.utf8);
}

TEST(MiseEnGarde, TexteExact) {
  EXPECT_EQ(texte_mise_en_garde("7.0"),
            "\nMISE EN GARDE !\nCe fichier GEDCOM est une version 7.0\n"
            "Or, ce programme a été conçu pour une version 5.5 ou 5.5.1 !\n"
            "Il se peut donc que tout ne fonctionne pas correctement...\n\n"
            "<Valider> pour poursuivre >");
}

}  // namespace
}  // namespace arbrix
