// Writing imported records, in both dialects.
#include <gmock/gmock.h>

#include <map>

#include "magasin_test.h"

namespace arbrix::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class StockageEcriture : public Stockage {};

TEST_P(StockageEcriture, LieuxNumerotesDeUnParJeu) {
  EXPECT_EQ(*sql_->creer_lieu(1, "Paris", "PARIS"), 1);
  EXPECT_EQ(*sql_->creer_lieu(1, "Lyon", "LYON"), 2);
  EXPECT_EQ(*sql_->creer_lieu(2, "Nantes", "NANTES"), 1);
  EXPECT_EQ(*sql_->id_lieu(1, "LYON"), 2);
  EXPECT_EQ(*sql_->id_lieu(2, "LYON"), std::nullopt);
  EXPECT_EQ(*sql_->id_lieu(2, "NANTES"), 1);

  auto lib = sql_->lib_lieu(1, 2);
  ASSERT_TRUE(lib.ok());
  EXPECT_EQ(*lib, "Lyon");
  EXPECT_EQ(*sql_->lib_lieu(1, 3), std::nullopt);
  EXPECT_EQ(*sql_->lib_lieu(2, 2), std::nullopt);
}

// The import's rule: look the normal form up, create only when absent. The
// label kept is the first one written.
TEST_P(StockageEcriture, UneFormeNormaleUnSeulLieu) {
  auto lieu = [&](const std::string& texte, const std::string& norme) {
    IdOpt id = *sql_->id_lieu(1, norme);
    return id ? *id : *sql_->creer_lieu(1, texte, norme);
  };
  EXPECT_EQ(lieu("Saint-Étienne", "SAINTETIENNE"), 1);
  EXPECT_EQ(lieu("SAINT ETIENNE", "SAINTETIENNE"), 1);
  EXPECT_EQ(magasin_->lignes("SELECT id_lieu FROM lieu").size(), 1u);
  EXPECT_EQ(*sql_->lib_lieu(1, 1), "Saint-Étienne");
}

// MySQL compares by the collation (neither case nor accents count); SQLite
// compares the characters.
TEST_P(StockageEcriture, RechercheDeLieuSelonLaCollation) {
  ASSERT_TRUE(sql_->creer_lieu(1, "Pâris", "Pâris").ok());
  const IdOpt attendu = mysql() ? IdOpt(1) : std::nullopt;
  EXPECT_EQ(*sql_->id_lieu(1, "Pâris"), IdOpt(1));
  EXPECT_EQ(*sql_->id_lieu(1, "PARIS"), attendu);
  EXPECT_EQ(*sql_->id_lieu(1, "paris"), attendu);
}

TEST_P(StockageEcriture, PersonneEcriteColonneParColonne) {
  const InfosDate naissance{"X", "R", "18500300", "vers mars 1850", "", ""};
  const InfosDate deces{"C", "E", "19010000", "", "19020000", "1902?"};
  const Id lieu = *sql_->creer_lieu(1, "Brest", "BREST");
  EXPECT_TRUE(sql_->sauver_individu(1, 42, "Marie Anne", "LE GALL", "F", naissance, lieu, deces, lieu, 7,
                        "MARIEANNE", "LEGALL").ok());
  auto lignes = magasin_->lignes(
      "SELECT id_db, id_ind, prenom, patronyme, sexe, dtn_q, dtn_t, dtn_d, dtn_c, dtn_d2, dtn_c2,"
      " nais_lieu, dtd_q, dtd_t, dtd_d, dtd_c, dtd_d2, dtd_c2, dec_lieu, id_union_parents,"
      " pre_norm, pat_norm FROM individu");
  ASSERT_EQ(lignes.size(), 1u);
  std::vector<std::string> textes;
  for (const Valeur& v : lignes[0]) textes.push_back(texte_de(v));
  EXPECT_THAT(textes, ElementsAre("1", "42", "Marie Anne", "LE GALL", "F", "X", "R", "18500300",
                                  "vers mars 1850", "", "", "1", "C", "E", "19010000", "",
                                  "19020000", "1902?", "1", "7", "MARIEANNE", "LEGALL"));
  // Birth and death in one place: one row of lieu.
  EXPECT_EQ(magasin_->lignes("SELECT id_lieu FROM lieu").size(), 1u);
}

TEST_P(StockageEcriture, SansUnionParentaleVideEnSqliteNulEnMysql) {
  EXPECT_TRUE(personne(1, 5).ok());
  auto lignes = magasin_->lignes("SELECT id_union_parents, nais_lieu FROM individu");
  ASSERT_EQ(lignes.size(), 1u);
  if (mysql()) {
    EXPECT_TRUE(est_nul(lignes[0][0]));
  } else {
    EXPECT_EQ(lignes[0][0], Valeur(std::string()));
  }
  EXPECT_TRUE(est_nul(lignes[0][1]));  // no birth place: NULL, not empty
  EXPECT_FALSE(sql_->id_parents(1, 5)->has_value());
}

TEST_P(StockageEcriture, UnionsDUnePersonneDansLOrdreDeLaFiche) {
  EXPECT_TRUE(sql_->sauver_ind_unions(1, 3, {30, 10, 20}).ok());
  EXPECT_TRUE(sql_->sauver_ind_unions(1, 4, {}).ok());
  auto lignes = magasin_->lignes("SELECT id_un, ordre FROM indi_union WHERE id_ind = 3");
  std::map<Id, Id> ordre;
  for (const Ligne& l : lignes) ordre[*entier_de(l[0])] = *entier_de(l[1]);
  EXPECT_EQ(ordre, (std::map<Id, Id>{{30, 1}, {10, 2}, {20, 3}}));
  EXPECT_EQ(*sql_->nbr_liens_personne_union(1), 3);
}

TEST_P(StockageEcriture, UnionEtEnfantsEcrits) {
  const InfosDate mariage{"X", "X", "19000512", "", "", ""};
  EXPECT_TRUE(sql_->sauver_union(1, 8, std::nullopt, 4, mariage, std::nullopt, {}).ok());
  EXPECT_TRUE(sql_->sauver_union_enfant(1, 8, 11, 1, "").ok());
  EXPECT_TRUE(sql_->sauver_union_enfant(1, 8, 12, 2, "").ok());
  auto u = magasin_->lignes("SELECT id_mari, id_fem, dtu_d, union_lieu, dts_q, dts_d FROM unio");
  ASSERT_EQ(u.size(), 1u);
  EXPECT_TRUE(est_nul(u[0][0]));
  EXPECT_EQ(entier_de(u[0][1]), 4);
  EXPECT_EQ(texte_de(u[0][2]), "19000512");
  EXPECT_TRUE(est_nul(u[0][3]));
  EXPECT_EQ(texte_de(u[0][4]), "");  // an event without date: six empty texts
  EXPECT_EQ(texte_de(u[0][5]), "");
  auto enfants = magasin_->lignes("SELECT id_enfant, num_enfant, type_filia FROM uni_enf");
  ASSERT_EQ(enfants.size(), 2u);
  EXPECT_EQ(texte_de(enfants[0][2]), "");
}

// A line of 255 characters, most of them two bytes long, comes back whole.
TEST_P(StockageEcriture, LigneGedcomLongueRelueEntiere) {
  std::string ligne = "2 CONT ";
  while (ligne.size() < 2 * 255 - 20) ligne += "é";
  EXPECT_TRUE(sql_->sauver_gedcom(1, 1, ligne).ok());
  auto lignes = magasin_->lignes("SELECT info FROM gedcom");
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(texte_de(lignes[0][0]), ligne);
}

// A key written twice: the second write is refused with its message and the
// error text, on the console and in the failure, and the first row stays as
// it was.
struct CasDoublon {
  const char* nom;
  Statut (*ecrire)(Sql&, const std::string& texte);
  const char* message;
  const char* lecture;  // reads the text of the first row back
};

const CasDoublon kDoublons[] = {
    {"personne",
     [](Sql& s, const std::string& t) {
       return s.sauver_individu(1, 1, t, "DURAND", "M", {}, std::nullopt, {}, std::nullopt, std::nullopt,
                                "", "");
     },
     "Problème lors de l'insertion dans la table 'individu'", "SELECT prenom FROM individu"},
    {"union",
     [](Sql& s, const std::string& t) {
       return s.sauver_union(1, 1, 1, 2, {t, "", "", "", "", ""}, std::nullopt, {});
     },
     "Problème lors de l'insertion dans la table 'unio'", "SELECT dtu_q FROM unio"},
    {"ligne", [](Sql& s, const std::string& t) { return s.sauver_gedcom(1, 1, t); },
     "Problème lors de l'insertion dans la table 'gedcom'", "SELECT info FROM gedcom"},
    {"enfant", [](Sql& s, const std::string& t) { return s.sauver_union_enfant(1, 1, 5, 1, t); },
     "Problème lors de l'insertion dans la table 'uni_enf'", "SELECT type_filia FROM uni_enf"},
};

TEST_P(StockageEcriture, DoublonRefuseAvecSonMessage) {
  for (const CasDoublon& cas : kDoublons) {
    SCOPED_TRACE(cas.nom);
    ASSERT_TRUE(cas.ecrire(*sql_, "A").ok());
    lire_console();
    const Statut refus = cas.ecrire(*sql_, "B");
    ASSERT_FALSE(refus.ok());
    const std::string sortie = lire_console();
    EXPECT_THAT(sortie, StartsWith(std::string(cas.message) + "\n"));
    EXPECT_EQ(refus.message() + "\n", sortie) << "the failure carries what the console shows";
    const std::string erreur = sortie.substr(std::string(cas.message).size() + 1);
    EXPECT_GT(erreur.size(), 1u);
    EXPECT_EQ(erreur.back(), '\n');
    EXPECT_EQ(erreur.find('\n'), erreur.size() - 1) << "one line of error text";
    auto lignes = magasin_->lignes(cas.lecture);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(texte_de(lignes[0][0]), "A");
  }
}

TEST_P(StockageEcriture, UnionEnDoubleArreteLaListeDeLaPersonne) {
  EXPECT_FALSE(sql_->sauver_ind_unions(1, 3, {10, 20, 10, 30}).ok());
  EXPECT_THAT(lire_console(), StartsWith("Problème lors de l'insertion dans la table 'indi_union'\n"));
  EXPECT_THAT(*sql_->liste_union(1, 3), testing::UnorderedElementsAre(10, 20));
}

// Identifiers beyond 32 bits, up to the largest a file can carry (19
// digits): both stores keep them, in the person and in a parent union.
TEST_P(StockageEcriture, IdentifiantsSur64Bits) {
  for (const Id grand : {Id{1} << 33, Id{9223372036854775807}}) {
    EXPECT_TRUE(couple(1, grand, 1, 2).ok());
    EXPECT_TRUE(personne(1, grand, grand).ok());
    EXPECT_EQ(lire_console(), "");
    ASSERT_TRUE(sql_->info_pers(1, grand)->has_value());
    EXPECT_EQ(sql_->info_pers(1, grand).valeur()->patronyme, "MARTIN");
    EXPECT_EQ(*sql_->id_parents(1, grand), (Parents{1, 2}));
  }
}

ARBRIX_DEUX_DIALECTES(StockageEcriture);

}  // namespace
}  // namespace arbrix::test
