// Cutting a file into lines and a line into level, tag and value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/gedcom_lines.h"
#include "import/gedcom_split.h"
#include "import/identifiants.h"

namespace arbrix {
namespace {

std::vector<std::string> lignes_de(std::string_view octets) {
  std::vector<std::string> lignes;
  LecteurLignes lecteur(octets);
  std::string_view ligne;
  while (lecteur.suivante(ligne)) lignes.emplace_back(ligne);
  return lignes;
}

TEST(LecteurLignes, FinsDeLigneCrLfEtCrLf) {
  struct Cas {
    std::string octets;
    std::vector<std::string> attendu;
  };
  const std::vector<Cas> cas = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},   // an empty line between, last without end
      {"a\n\rb", {"a", "", "b"}},       // LF then CR: two ends
      {"a\r\r\nb", {"a", "", "b"}},
      {"", {}},
      {"\n", {""}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(lignes_de(c.octets), c.attendu) << testing::PrintToString(c.octets);
    EXPECT_EQ(compter_lignes(c.octets), static_cast<long>(c.attendu.size()));
  }
}

TEST(PreparerContenu, MarqueUtf8RetireeEtUtf8Impose) {
  const ContenuGedcom c = preparer_contenu("\xEF\xBB\xBF" "0 HEAD\n");
  EXPECT_EQ(c.octets, "0 HEAD\n");
  EXPECT_TRUE(c.utf8_impose);
}

TEST(PreparerContenu, Utf16PetitEtGrosBoutisteDecodes) {
  const std::string le("\xFF\xFE" "0\0 \0H\0\xE9\0\n\0", 12);
  const std::string be("\xFE\xFF" "\0" "0\0 \0H\0\xE9\0\n", 12);
  const std::string sans_marque("0\0 \0H\0", 6);
  for (const std::string& octets : {le, be}) {
    const ContenuGedcom c = preparer_contenu(octets);
    EXPECT_EQ(c.octets, "0 H\xC3\xA9\n");
    EXPECT_TRUE(c.utf8_impose);
  }
  EXPECT_EQ(preparer_contenu(sans_marque).octets, "0 H");
}

TEST(PreparerContenu, SansMarqueLesOctetsRestent) {
  const ContenuGedcom c = preparer_contenu("0 HEAD\n1 NOTE \xE9\n");
  EXPECT_EQ(c.octets, "0 HEAD\n1 NOTE \xE9\n");
  EXPECT_FALSE(c.utf8_impose);
}

TEST(DecoderLigne, ChaqueCodageEtOctetsInvalides) {
  std::string sortie;
  decoder_ligne("Andr\xE9", Codage::Cp1252, sortie);
  EXPECT_EQ(sortie, "Andr\xC3\xA9");
  decoder_ligne("Andr\xC3\xA9", Codage::Utf8, sortie);
  EXPECT_EQ(sortie, "Andr\xC3\xA9");
  decoder_ligne("Andr\xE9", Codage::Utf8, sortie);  // not UTF-8: U+FFFD
  EXPECT_EQ(sortie, "Andr\xEF\xBF\xBD");
  decoder_ligne("Andr\xE2" "e", Codage::Ansel, sortie);  // acute before its letter
  EXPECT_EQ(sortie, "Andr\xC3\xA9");
}

TEST(DecouperLigne, NiveauTagValeur) {
  struct Cas {
    std::string ligne;
    LigneGedcom::Forme forme;
    char niveau;
    std::string tag, valeur;
  };
  using F = LigneGedcom::Forme;
  const std::vector<Cas> cas = {
      {"2 PLAC Saint-Étienne, Loire", F::Lisible, '2', "PLAC", "Saint-Étienne, Loire"},
      {"0 @I12@ INDI", F::Lisible, '0', "@I12@", "INDI"},
      {"1 BIRT", F::Lisible, '1', "BIRT", ""},
      {"1   SOUR   PAF  5", F::Lisible, '1', "SOUR", "PAF  5"},
      {"1\tNAME\tJean /Dupont/", F::Lisible, '1', "NAME", "Jean /Dupont/"},
      {"12 DATE 1900", F::Profonde, '1', "DATE", "1900"},
      {"", F::Illisible, '\0', "", ""},
      {"1", F::Illisible, '\0', "", ""},
      {"NAME Jean", F::Illisible, '\0', "", ""},
      {"1a NAME Jean", F::Illisible, '\0', "", ""},
      {"\xEF\xBB\xBF" "0 HEAD", F::Illisible, '\0', "", ""},
  };
  for (const Cas& c : cas) {
    const LigneGedcom l = decouper_ligne(c.ligne);
    EXPECT_EQ(l.forme, c.forme) << c.ligne;
    if (c.forme == F::Illisible) continue;
    EXPECT_EQ(l.niveau, c.niveau) << c.ligne;
    EXPECT_EQ(l.tag, c.tag) << c.ligne;
    EXPECT_EQ(l.valeur, c.valeur) << c.ligne;
  }
}

TEST(IdRec0, NombresEntiersSeulement) {
  EXPECT_EQ(id_rec0("@I12@"), 12);
  EXPECT_EQ(id_rec0("@F3@"), 3);
  EXPECT_EQ(id_rec0("@I0042@"), 42);
  EXPECT_EQ(id_rec0("@I5000000000@"), 5000000000);  // beyond 32 bits
  for (const char* invalide : {"@I12a@", "@F@", "@@", "I12", "@I12", "@I-3@", "@I 3@",
                               "@I99999999999999999999@", ""}) {
    EXPECT_EQ(id_rec0(invalide), std::nullopt) << invalide;
  }
}

}  // namespace
}  // namespace arbrix
