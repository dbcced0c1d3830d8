// The anonymised copy read back: its one CHAR line, put right after
// "0 HEAD", names the character set the whole file is written in, so that
// importing, exporting and importing again gives back every accent of the
// header, the places and the pseudonyms; its FILE line gives the name only.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dossier_temporaire.h"
#include "import_test_commun.h"
#include "lists/export_anonyme.h"
#include "lists/filtre_anonyme.h"
#include "util/encodings.h"

namespace arbrix {
namespace {

using Lignes = std::vector<std::string>;

constexpr const char* kAujourdhui = "15 Dec 2026";

// The lines the filter writes for `texte` (one stored line per line), and
// the CHAR lines it keeps aside.
struct Filtrees {
  Lignes ecrites, lignes_char;
  bool operator==(const Filtrees&) const = default;
};
Filtrees filtrer(const Lignes& texte) {
  FiltreAnonyme filtre(kAujourdhui, "copie.ged");
  Filtrees f;
  for (const std::string& ligne : texte) {
    if (auto ecrite = filtre.filtrer(ligne)) f.ecrites.emplace_back(*ecrite);
  }
  f.lignes_char = filtre.lignes_char();
  return f;
}

// The import follows the first CHAR of the first header that does not name
// UTF-16, a UTF-16 one only when there is no other; the copy keeps that one
// alone, with the lines under it.
TEST(FiltreAnonyme, KeepsAsideTheCharLineTheImportFollows) {
  struct {
    const char* cas;
    Lignes texte;
    Filtrees attendu;
  } table[] = {
      {"after SOUR, with its VERS",
       {"0 HEAD", "1 SOUR ESSAI", "2 CORP Société", "1 CHAR ANSEL", "2 VERS 1", "1 GEDC", "2 VERS 5.5.1"},
       {{"0 HEAD", "1 SOUR ESSAI", "2 CORP Société", "1 GEDC", "2 VERS 5.5.1"}, {"1 CHAR ANSEL", "2 VERS 1"}}},
      {"the first of two",
       {"0 HEAD", "1 CHAR UTF-8", "1 CHAR ANSEL", "2 VERS 1", "1 SOUR X"},
       {{"0 HEAD", "1 SOUR X"}, {"1 CHAR UTF-8"}}},
      {"UNICODE gives way to another",
       {"0 HEAD", "1 CHAR UNICODE", "2 VERS 2", "1 CHAR ANSI", "1 CHAR UTF-8"},
       {{"0 HEAD"}, {"1 CHAR ANSI"}}},
      {"UNICODE alone",
       {"0 HEAD", "1 CHAR unicode", "1 CHAR UTF-16"},
       {{"0 HEAD"}, {"1 CHAR unicode"}}},
      {"a second header's CHAR is left out",
       {"0 HEAD", "1 CHAR UTF-8", "0 HEAD", "1 SOUR B", "1 CHAR ANSI", "2 VERS x", "1 DEST C"},
       {{"0 HEAD", "0 HEAD", "1 SOUR B", "1 DEST C"}, {"1 CHAR UTF-8"}}},
      {"only a second header has one",
       {"0 HEAD", "1 SOUR A", "0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "0 HEAD", "1 CHAR ANSEL"},
       {{"0 HEAD", "1 SOUR A", "0 HEAD", "0 @I1@ INDI", "0 HEAD"}, {}}},
      {"a header that is not the first line",
       {"1 SOUR AVANT", "0 HEAD", "1 CHAR UTF-8", "0 TRLR"},
       {{"0 HEAD", "0 TRLR"}, {}}},
      {"lines under a CHAR, then the header goes on",
       {"0 HEAD", "1 CHAR UTF-8", "2 DATE 1 JAN 2000", "2 NOTE x", "3 CONT y", "2 VERS 8", "1 FILE /home/x/a.ged"},
       {{"0 HEAD", "1 FILE copie.ged"}, {"1 CHAR UTF-8", "2 DATE 15 Dec 2026", "2 VERS 8"}}},
  };
  for (const auto& c : table) EXPECT_EQ(filtrer(c.texte), c.attendu) << c.cas;
}

// --- Round trips through the import ---------------------------------------

// The records of every fixture, in UTF-8; each case writes them in its set.
const char* const kEnregistrements =
    "0 @I1@ INDI\n1 NAME Jürgen /Łukasiewicz/\n1 SEX M\n1 BIRT\n2 DATE 2 FEB 1870\n"
    "2 PLAC Łódź, Polska\n1 DEAT\n2 DATE 1931\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Søren /Ørsted/\n1 SEX F\n1 DEAT\n2 DATE ABT 1950\n2 PLAC Zürich\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Zoé /Łukasiewicz/\n1 FAMC @F1@\n1 BIRT\n2 DATE 1896\n2 PLAC Bærum\n"
    "1 DEAT\n2 DATE 1960\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1925\n2 PLAC Besançon\n"
    "0 TRLR\n";

const std::vector<std::string> kLieux = {"Łódź, Polska", "Zürich", "Bærum", "Besançon"};

// UTF-8 text in ANSEL, by hand for the few letters of the fixtures: a
// combining mark before its letter.
std::string en_ansel(std::string texte) {
  const std::pair<const char*, const char*> lettres[] = {
      {"é", "\xE2" "e"}, {"ó", "\xE2" "o"}, {"ź", "\xE2" "z"}, {"ü", "\xE8" "u"}, {"ç", "\xF0" "c"},
      {"Ł", "\xA1"},     {"Ø", "\xA2"},     {"ø", "\xB2"},     {"æ", "\xB5"},
  };
  for (const auto& [utf8, ansel] : lettres) {
    for (auto p = texte.find(utf8); p != std::string::npos; p = texte.find(utf8, p)) {
      texte.replace(p, std::string_view(utf8).size(), ansel);
      p += std::string_view(ansel).size();
    }
  }
  return texte;
}

// A dataset read without its names: persons and unions as stored, places by
// text; the names apart.
struct Lecture {
  std::vector<FichePersonne> personnes;
  std::vector<FicheUnion> unions;
  std::vector<std::string> lieux_cites;
  std::map<Id, std::string> noms;  // "prénom/patronyme" of each person
  Lignes lignes;                   // the raw lines stored
};

Lecture lire_jeu(Sql& sql, Id id_db) {
  Lecture l;
  std::map<Id, std::string> lieux;
  EXPECT_TRUE(sql.lieux(id_db, [&](const FicheLieu& f) { lieux[f.id_lieu] = f.lieu; }).ok());
  auto citer = [&](IdOpt& id) {
    l.lieux_cites.push_back(id ? lieux[*id] : "-");
    id.reset();
  };
  EXPECT_TRUE(sql.personnes(id_db, [&](FichePersonne p) {
                   l.noms[p.id_ind] = p.prenom + "/" + p.patronyme;
                   p.prenom = p.patronyme = p.pre_norm = p.pat_norm = "";
                   citer(p.lieu_naissance);
                   citer(p.lieu_deces);
                   l.personnes.push_back(p);
                 }).ok());
  EXPECT_TRUE(sql.unions(id_db, [&](FicheUnion u) {
                   citer(u.lieu_union);
                   l.unions.push_back(u);
                 }).ok());
  EXPECT_TRUE(sql.lignes_gedcom(id_db, [&](Id, std::string_view info) { l.lignes.emplace_back(info); }).ok());
  return l;
}

std::string tag_de(const std::string& ligne) {
  const auto debut = ligne.find(' ') + 1;
  return ligne.substr(debut, ligne.find(' ', debut) - debut);
}

// The texts of the header records (every HEAD), as stored, but their DATE
// and FILE lines (which the export replaces) and their CHAR lines with the
// lines under them (which it moves or leaves out).
Lignes textes_d_entete(const Lignes& lignes) {
  Lignes textes;
  bool entete = false, sous_char = false;
  for (const std::string& ligne : lignes) {
    const char niveau = ligne.empty() ? ' ' : ligne[0];
    if (niveau == '0') entete = ligne == "0 HEAD";
    if (niveau <= '1') sous_char = niveau == '1' && tag_de(ligne) == "CHAR";
    const std::string tag = tag_de(ligne);
    if (entete && !sous_char && tag != "DATE" && tag != "FILE") textes.push_back(ligne);
  }
  return textes;
}

// The surname of "prénom/patronyme".
std::string patronyme(const std::string& nom) { return nom.substr(nom.find('/') + 1); }

Lignes lignes_char(const Lignes& lignes) {
  Lignes chars;
  for (const std::string& ligne : lignes) {
    if (tag_de(ligne) == "CHAR") chars.push_back(ligne);
  }
  return chars;
}

// A file imported, exported, imported again, exported and imported again.
class AllerRetour : public ::testing::Test {
 protected:
  // Imports `chemin` into a new dataset and reads it back.
  Lecture importer(const std::string& chemin) {
    const Id id_db = magasin_.nouveau_jeu();
    const test::Execution e = test::importer_test(magasin_, id_db, chemin);
    EXPECT_TRUE(e.resultat.complet()) << chemin << "\n" << e.console;
    sql_ = creer_sql(magasin_.prm().dialecte);
    EXPECT_TRUE(sql_->db_init(magasin_.prm()).ok());
    dernier_ = id_db;
    return lire_jeu(*sql_, id_db);
  }

  // Exports the last dataset imported as `nom`; gives its path.
  std::string exporter(const std::string& nom) {
    const Resultat<FichierExport> f = preparer_fichier_export(dossier_.chemin(), nom);
    EXPECT_TRUE(f.ok()) << f.statut().message();
    if (!f.ok()) return {};
    // Every date written: the character sets are the matter here.
    const ProtectionVivants tout_ecrire{false, {}};
    const Resultat<BilanExport> fin = exporter_anonyme(*sql_, dernier_, *f, kAujourdhui, tout_ecrire);
    EXPECT_TRUE(fin.ok()) << fin.statut().message();
    return f->chemin;
  }

  test::MagasinImport magasin_;
  std::unique_ptr<Sql> sql_;
  test::DossierTest dossier_;
  Id dernier_ = 0;
};

TEST_F(AllerRetour, EveryLineReadsBackAsItWasWritten) {
  using namespace std::string_literals;
  const std::string bom = "\xEF\xBB\xBF";
  const std::string gedc = "1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 DATE 1 JAN 2020\n1 FILE C:\\Users\\cm\\a.ged\n";
  struct {
    const char* cas;
    std::string octets;
    std::string char_ligne;  // the copy's only CHAR line
    std::string debut;       // what the copy begins with
    std::string texte;       // a header text that must read back whole
  } table[] = {
      // The lines up to CHAR are Windows-1252 for the import, the rest ANSEL.
      {"ANSEL after SOUR/CORP",
       "0 HEAD\n1 SOUR ESSAI\n2 CORP Soci\xE9t\xE9 d'\xE9tudes\n1 CHAR ANSEL\n2 VERS 1\n" +
           en_ansel(gedc + "1 DEST Zürich\n" + kEnregistrements),
       "1 CHAR ANSEL", "0 HEAD\r\n1 CHAR ANSEL\r\n2 VERS 1\r\n", "2 CORP Société d'études"},
      // The import follows the first, UTF-8, and reads ANSI past.
      {"UTF-8 then ANSI",
       "0 HEAD\n1 CHAR UTF-8\n1 CHAR ANSI\n1 SOUR ESSAI\n2 CORP Société Ørsted\n" + gedc + kEnregistrements,
       "1 CHAR UTF-8", bom + "0 HEAD\r\n1 CHAR UTF-8\r\n1 SOUR", "2 CORP Société Ørsted"},
      // A second header: its lines are copied, its CHAR left out.
      {"CHAR in a second HEAD",
       "0 HEAD\n1 SOUR ESSAI\n1 CHAR UTF-8\n" + gedc + "0 HEAD\n1 CHAR ANSI\n2 VERS 1\n1 DEST Bærum\n" +
           kEnregistrements,
       "1 CHAR UTF-8", bom + "0 HEAD\r\n1 CHAR UTF-8\r\n1 SOUR", "1 DEST Bærum"},
      {"UTF-16 LE with its mark",
       "\xFF\xFE"s + utf8_vers_utf16le("0 HEAD\n1 SOUR ESSAI\n2 CORP Société Łódź\n1 CHAR UNICODE\n" + gedc +
                                       kEnregistrements),
       "1 CHAR UNICODE", "\xFF\xFE" "0\0 \0H\0E\0A\0D\0\r\0\n\0" "1\0 \0C\0H\0A\0R\0"s, "2 CORP Société Łódź"},
      {"UTF-8 with its mark",
       bom + "0 HEAD\n1 SOUR ESSAI\n2 CORP Société Łódź\n1 CHAR UTF-8\n" + gedc + kEnregistrements,
       "1 CHAR UTF-8", bom + "0 HEAD\r\n1 CHAR UTF-8\r\n1 SOUR", "2 CORP Société Łódź"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.cas);
    const Lecture source = importer(test::ecrire_fichier(magasin_, "source.ged", c.octets));
    const std::string copie_1 = exporter("copie_1");
    const Lecture retour_1 = importer(copie_1);
    const std::string copie_2 = exporter("copie_2");
    const Lecture retour_2 = importer(copie_2);

    ASSERT_EQ(source.personnes.size(), 3u);
    ASSERT_EQ(source.unions.size(), 1u);
    const Lignes entete = textes_d_entete(source.lignes);
    EXPECT_NE(std::find(entete.begin(), entete.end(), c.texte), entete.end()) << "the fixture as read";
    for (const std::string& lieu : kLieux) {
      EXPECT_NE(std::find(source.lieux_cites.begin(), source.lieux_cites.end(), lieu),
                source.lieux_cites.end()) << lieu;
    }
    for (const Lecture* retour : {&retour_1, &retour_2}) {
      EXPECT_EQ(retour->personnes, source.personnes);
      EXPECT_EQ(retour->unions, source.unions);
      EXPECT_EQ(retour->lieux_cites, source.lieux_cites);
      EXPECT_EQ(textes_d_entete(retour->lignes), entete);
      EXPECT_EQ(lignes_char(retour->lignes), Lignes{c.char_ligne});
      ASSERT_GE(retour->lignes.size(), 2u);
      EXPECT_EQ(retour->lignes[1], c.char_ligne) << "right after 0 HEAD";
    }
    // Pseudonyms from the first export on, each read back as written.
    ASSERT_EQ(retour_1.noms.size(), 3u);
    for (const auto& [id, nom] : retour_1.noms) {
      EXPECT_TRUE(nom.starts_with("Prénom_00000") && nom.find("/Nom_00000") != std::string::npos) << nom;
    }
    EXPECT_EQ(patronyme(retour_1.noms.at(1)), patronyme(retour_1.noms.at(3))) << "Łukasiewicz: one surname";
    EXPECT_EQ(retour_2.noms, retour_1.noms);
    for (const std::string& copie : {copie_1, copie_2}) {
      const std::string octets = test::lire(copie);
      EXPECT_EQ(octets.substr(0, c.debut.size()), c.debut) << copie;
    }
  }
}

// The FILE line names the copy, never the folder it was written to (which
// often holds the user's login).
TEST_F(AllerRetour, TheFileLineGivesTheNameOnly) {
  importer(test::ecrire_fichier(magasin_, "source.ged",
                                "0 HEAD\n1 FILE C:\\Users\\claire.martin\\arbres\\martin.ged\n1 CHAR UTF-8\n"
                                "0 @I1@ INDI\n1 NAME Jean /Martin/\n0 TRLR\n"));
  const std::string copie = exporter("arbre");
  const std::string octets = test::lire(copie);
  EXPECT_EQ(octets, "\xEF\xBB\xBF" "0 HEAD\r\n1 CHAR UTF-8\r\n1 FILE arbre.ged\r\n0 @I1@ INDI\r\n"
                    "1 NAME Prénom_000001/Nom_000001/\r\n0 TRLR\r\n");
  EXPECT_EQ(octets.find(dossier_.chemin()), std::string::npos);
}

}  // namespace
}  // namespace arbrix
