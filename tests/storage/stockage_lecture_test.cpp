// Reading persons and families, in both dialects.
#include <gmock/gmock.h>

#include "magasin_test.h"

namespace arbrix::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class StockageLecture : public Stockage {};

TEST_P(StockageLecture, InfoPersDonneNomsDatesEtLieux) {
  const Id brest = *sql_->creer_lieu(1, "Brest", "BREST");
  EXPECT_TRUE(sql_->sauver_individu(1, 2, "Yves", "KERGUELEN", "M", {"X", "X", "18010203", "", "", ""}, brest,
                        {"X", "V", "18700000", "", "", ""}, std::nullopt, std::nullopt, "YVES",
                        "KERGUELEN").ok());
  auto info = *sql_->info_pers(1, 2);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(*info, (InfoPers{"KERGUELEN", "Yves", {"X", "X", "18010203", "", "", ""},
                             {"X", "V", "18700000", "", "", ""}, brest, std::nullopt}));
  EXPECT_FALSE(sql_->info_pers(1, 3)->has_value());
  EXPECT_FALSE(sql_->info_pers(2, 2)->has_value());
}

TEST_P(StockageLecture, ParentsParLUnionParentale) {
  EXPECT_TRUE(couple(1, 10, 1, 2).ok());
  EXPECT_TRUE(couple(1, 11, std::nullopt, 2).ok());
  EXPECT_TRUE(personne(1, 3, 10).ok());
  EXPECT_TRUE(personne(1, 4, 11).ok());
  EXPECT_TRUE(personne(1, 5, 99).ok());  // a union that is not stored
  EXPECT_EQ(*sql_->id_parents(1, 3), (Parents{1, 2}));
  EXPECT_EQ(*sql_->id_parents(1, 4), (Parents{std::nullopt, 2}));
  EXPECT_FALSE(sql_->id_parents(1, 5)->has_value());
  EXPECT_FALSE(sql_->id_parents(1, 6)->has_value());
  EXPECT_FALSE(sql_->id_parents(2, 3)->has_value());
}

// Files that number from 0 (@F0000@): the children of family 0 have parents,
// and a person without parent union has none, in both stores.
TEST_P(StockageLecture, UnionNumeroZero) {
  EXPECT_TRUE(couple(1, 0, 1, 2).ok());
  EXPECT_TRUE(personne(1, 3, 0).ok());
  EXPECT_TRUE(personne(1, 4).ok());
  EXPECT_EQ(*sql_->id_parents(1, 3), (Parents{1, 2}));
  EXPECT_FALSE(sql_->id_parents(1, 4)->has_value());
}

TEST_P(StockageLecture, UnionsMembresEtEnfants) {
  const Id mairie = *sql_->creer_lieu(1, "Quimper", "QUIMPER");
  EXPECT_TRUE(sql_->sauver_union(1, 10, 1, 2, {"X", "X", "19000101", "", "", ""}, mairie,
                     {"X", "X", "19100101", "", "", ""}).ok());
  EXPECT_TRUE(sql_->sauver_ind_unions(1, 1, {10, 20}).ok());
  EXPECT_TRUE(sql_->sauver_ind_unions(1, 2, {10}).ok());
  EXPECT_TRUE(sql_->sauver_union_enfant(1, 10, 3, 1, "").ok());
  EXPECT_TRUE(sql_->sauver_union_enfant(1, 10, 4, 2, "").ok());
  EXPECT_EQ(*sql_->info_union(1, 10),
            (InfoUnion{1, 2, "19000101", mairie, "19100101"}));
  EXPECT_FALSE(sql_->info_union(1, 20)->has_value());
  EXPECT_THAT(*sql_->liste_union(1, 1), UnorderedElementsAre(10, 20));
  EXPECT_THAT(*sql_->liste_union(1, 9), IsEmpty());
  EXPECT_THAT(*sql_->liste_m_u(1, 10), UnorderedElementsAre(1, 2));
  EXPECT_THAT(*sql_->liste_enfants(1, 10), UnorderedElementsAre(3, 4));
  EXPECT_THAT(*sql_->liste_enfants(1, 20), IsEmpty());
  EXPECT_EQ(*sql_->nbr_liens_personne_union(1), 3);  // once per recorded spouse
  EXPECT_EQ(*sql_->nbr_liens_personne_union(2), 0);
}

std::vector<Id> ids(const std::vector<Ligne>& lignes) {
  std::vector<Id> resultat;
  for (const Ligne& l : lignes) resultat.push_back(entier_de(l[0]).value_or(-1));
  return resultat;
}

// The lookup indexes that db_init adds change no result, not even the order
// of a list: the same reads with the indexes dropped give the same lists.
TEST_P(StockageLecture, LesIndexDeRechercheNeChangentAucunOrdre) {
  EXPECT_TRUE(sql_->sauver_ind_unions(1, 1, {50, 20, 40}).ok());
  EXPECT_TRUE(sql_->sauver_ind_unions(1, 3, {20}).ok());
  EXPECT_TRUE(sql_->sauver_ind_unions(1, 2, {20, 50}).ok());
  for (const char* nom : {"DUPONT", "DUPOND"}) ASSERT_TRUE(sql_->creer_lieu(1, nom, nom).ok());
  auto lire = [&] {
    return std::vector<std::vector<Id>>{*sql_->liste_union(1, 1), *sql_->liste_union(1, 2),
                                        *sql_->liste_m_u(1, 20), *sql_->liste_m_u(1, 50),
                                        {sql_->id_lieu(1, "DUPOND")->value_or(0)}};
  };
  const auto avec_index = lire();
  sql_->db_close();
  for (const char* nom : {"lieu_id_db_norm", "indi_union_id_db_ind_un"}) {
    const std::string table = std::string(nom).substr(0, std::string(nom).find("_id_db"));
    magasin_->executer(mysql() ? "DROP INDEX `" + std::string(nom) + "` ON `" + table + "`"
                               : "DROP INDEX IF EXISTS " + std::string(nom));
  }
  // A connection that does not run db_init, which would add them back.
  std::vector<std::vector<Id>> sans_index;
  for (Id pers : {1, 2}) sans_index.push_back(ids(magasin_->lignes(
      "SELECT id_un FROM indi_union WHERE id_db = 1 AND id_ind = ?", {pers})));
  for (Id u : {20, 50}) sans_index.push_back(ids(magasin_->lignes(
      "SELECT id_ind FROM indi_union WHERE id_db = 1 AND id_un = ?", {u})));
  sans_index.push_back(
      ids(magasin_->lignes("SELECT id_lieu FROM lieu WHERE id_db = 1 AND lieu_norm = 'DUPOND'")));
  EXPECT_EQ(avec_index, sans_index);
}

TEST_P(StockageLecture, ComptesParJeu) {
  EXPECT_TRUE(personne(1, 1).ok());
  EXPECT_TRUE(personne(1, 2).ok());
  EXPECT_TRUE(personne(2, 1).ok());
  EXPECT_EQ(*sql_->nbr_ind(1), 2);
  EXPECT_EQ(*sql_->nbr_ind(2), 1);
  EXPECT_EQ(*sql_->nbr_ind(3), 0);
}

// @I0@ keeps number 0: the MySQL auto-increment column must not replace it.
TEST_P(StockageLecture, PersonneNumeroZero) {
  EXPECT_TRUE(personne(1, 0, std::nullopt, "ZERO").ok());
  EXPECT_TRUE(personne(1, 1, std::nullopt, "UN").ok());
  ASSERT_TRUE(sql_->info_pers(1, 0)->has_value());
  EXPECT_EQ(sql_->info_pers(1, 0).valeur()->patronyme, "ZERO");
  EXPECT_EQ(sql_->info_pers(1, 1).valeur()->patronyme, "UN");
}

// Texts come back as stored, blanks included, from both stores.
TEST_P(StockageLecture, BlancsFinauxGardes) {
  EXPECT_TRUE(personne(1, 1, std::nullopt, "DUPONT  ", " Jean ").ok());
  auto info = *sql_->info_pers(1, 1);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->patronyme, "DUPONT  ");
  EXPECT_EQ(info->prenom, " Jean ");
}

TEST_P(StockageLecture, TextesUnicodeIntacts) {
  EXPECT_TRUE(personne(1, 1, std::nullopt, "ŒUVRÉ", "Zoë 李").ok());
  auto info = *sql_->info_pers(1, 1);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->patronyme, "ŒUVRÉ");
  EXPECT_EQ(info->prenom, "Zoë 李");
}

// Normal forms contained, by normal surname then number, in this dataset
// only; dates for the date criteria.
TEST_P(StockageLecture, ChercherPersonnes) {
  EXPECT_TRUE(personne(1, 12, std::nullopt, "MARTIN", "MARIE").ok());
  EXPECT_TRUE(personne(1, 7, std::nullopt, "DUPONT", "JEAN").ok());
  EXPECT_TRUE(personne(1, 3, std::nullopt, "DUPONT", "MARIEANNE").ok());
  EXPECT_TRUE(personne(1, 0, std::nullopt, "", "JEANNE").ok());
  EXPECT_TRUE(personne(2, 1, std::nullopt, "DUPONT", "JEAN").ok());
  // Every field of the date records comes back in its place (the result
  // line marks uncertain years).
  const InfosDate naissance{"C", "E", "18900217", "vers 1890", "18950000", "1895"};
  EXPECT_TRUE(sql_->sauver_individu(1, 40, "Zoé", "Zèbre", "F", naissance,
                                    std::nullopt, {"X", "X", "19500000", "", "", ""}, std::nullopt,
                                    std::nullopt, "ZOE", "ZEBRE").ok());
  EXPECT_EQ(*sql_->premiere_personne(1), IdOpt(0));
  EXPECT_EQ(*sql_->premiere_personne(2), IdOpt(1));
  EXPECT_EQ(*sql_->premiere_personne(3), std::nullopt);
  auto ids = [this](const std::string& pat, const std::string& pre) {
    std::vector<Id> ids;
    for (const PersonneTrouvee& p : *sql_->chercher_personnes(1, pat, pre)) ids.push_back(p.id_ind);
    return ids;
  };
  EXPECT_EQ(ids("", ""), (std::vector<Id>{0, 3, 7, 12, 40}));
  EXPECT_EQ(ids("DUP", ""), (std::vector<Id>{3, 7}));
  EXPECT_EQ(ids("", "MARIE"), (std::vector<Id>{3, 12}));
  EXPECT_EQ(ids("ON", "JEAN"), (std::vector<Id>{7}));
  EXPECT_THAT(ids("X", ""), IsEmpty());
  EXPECT_EQ(*sql_->chercher_personnes(1, "ZEB", ""),
            (std::vector<PersonneTrouvee>{
                {40, "Zèbre", "Zoé", "F", naissance, {"X", "X", "19500000", "", "", ""}}}));
}

// The file's identifiers kept apart, the other names, and what a dataset
// of an earlier version (no bdd_version row) answers.
TEST_P(StockageLecture, IdentifiantsEtAutresNoms) {
  for (Id id_ind : {1, 2, 3}) ASSERT_TRUE(personne(1, id_ind, std::nullopt, "MARTIN", "MARIE").ok());
  ASSERT_TRUE(personne(2, 1).ok());
  ASSERT_TRUE(sql_->noter_version_bdd(1, kVersionImport).ok());
  ASSERT_TRUE(sql_->sauver_xref_individu(1, 2, "@P2@").ok());
  ASSERT_TRUE(sql_->sauver_xref_individu(1, 3, "").ok());  // "0 INDI"
  ASSERT_TRUE(sql_->sauver_xref_union(1, 5, "@FAMILLE@").ok());
  const std::vector<NomPersonne> autres{{"Marie", "Durand", "MARIE", "DURAND"},
                                        {"Mimi", "Dupont", "MIMI", "DUPONT"}};
  ASSERT_TRUE(sql_->sauver_autres_noms(1, 1, autres).ok());
  EXPECT_EQ(*sql_->version_import(1), kVersionImport);
  EXPECT_EQ(*sql_->version_import(2), 0);
  EXPECT_EQ(*sql_->xref_individu(1, 1), std::optional<std::string>("@I1@"));
  EXPECT_EQ(*sql_->xref_individu(1, 2), std::optional<std::string>("@P2@"));
  EXPECT_EQ(*sql_->xref_individu(1, 3), std::optional<std::string>(""));
  EXPECT_EQ(*sql_->xref_individu(2, 1), std::nullopt);
  EXPECT_EQ(*sql_->individu_par_xref(1, "@P2@"), IdOpt(2));
  EXPECT_EQ(*sql_->individu_par_xref(1, "@p2@"), std::nullopt);  // compared exactly, in both stores
  EXPECT_EQ(*sql_->individu_par_xref(2, "@P2@"), std::nullopt);
  EXPECT_EQ(*sql_->autres_noms(1, 1), autres);
  EXPECT_THAT(*sql_->autres_noms(1, 2), IsEmpty());
  std::vector<std::pair<Id, std::string>> xrefs;
  EXPECT_TRUE(sql_->xrefs_individus(1, [&](Id id, std::string_view x) {
                     xrefs.emplace_back(id, std::string(x));
                   }).ok());
  EXPECT_EQ(xrefs, (std::vector<std::pair<Id, std::string>>{{2, "@P2@"}, {3, ""}}));
  // Found by an other name only when the first does not match; the alias
  // is the first other name that matches.
  EXPECT_EQ(*sql_->chercher_personnes(1, "DU", ""),
            (std::vector<PersonneTrouvee>{{1, "MARTIN", "MARIE", "M", {}, {}, "Durand", "Marie"}}));
  EXPECT_EQ((*sql_->chercher_personnes(1, "MARTIN", "MARIE")).size(), 3u);
  EXPECT_EQ(lire_console(), "");
}

// A person of dataset id_db whose birth and death keep the texts `n` and `d`.
Statut personne_a_textes(Sql& sql, Id id_db, Id id_ind, const std::string& n, const std::string& d,
                         const std::string& patronyme = "Dupont") {
  return sql.sauver_individu(id_db, id_ind, "Jean", patronyme, "M", {"X", "X", "", n, "", ""}, std::nullopt,
                             {"X", "X", "", d, "", ""}, std::nullopt, std::nullopt, "JEAN", "DUPONT");
}

// The texts to exclude are bound, never part of the statement; the store
// compares them its own way (MySQL's collation ignores case and accents).
TEST_P(StockageLecture, PersonnesACocherParNumero) {
  ASSERT_TRUE(personne_a_textes(*sql_, 1, 9, "", "DÉCÉDÉ").ok());
  ASSERT_TRUE(personne_a_textes(*sql_, 1, 4, "vers 1750", "DECEDE", "Dupont").ok());
  ASSERT_TRUE(personne_a_textes(*sql_, 1, 7, "", "l'an II").ok());
  ASSERT_TRUE(personne_a_textes(*sql_, 1, 8, "", "x' OR '1'='1").ok());
  ASSERT_TRUE(personne_a_textes(*sql_, 1, 2, "", "").ok());
  ASSERT_TRUE(personne_a_textes(*sql_, 2, 1, "avant 1800", "inconnue").ok());
  auto lire = [this](DatesACocher cocher) {
    std::vector<PersonneACocher> lues;
    EXPECT_TRUE(sql_->personnes_a_cocher(1, cocher, [&](const PersonneACocher& p) { lues.push_back(p); }).ok());
    return lues;
  };
  EXPECT_EQ(lire({true, false, false, false, "", ""}),
            (std::vector<PersonneACocher>{{4, "vers 1750", "", "Dupont", "Jean"}}));
  auto ids = [&](DatesACocher cocher) {
    std::vector<Id> n;
    for (const PersonneACocher& p : lire(cocher)) n.push_back(p.id_ind);
    return n;
  };
  EXPECT_EQ(ids({false, true, false, false, "", ""}), (std::vector<Id>{4, 7, 8, 9}));
  EXPECT_EQ(ids({false, true, false, false, "l'an II", "x' OR '1'='1"}), (std::vector<Id>{4, 9}));
  const std::vector<Id> sans_decede = mysql() ? std::vector<Id>{7, 8} : std::vector<Id>{4, 7, 8, 9};
  EXPECT_EQ(ids({false, true, false, false, "", "decede"}), sans_decede);
  // A person chosen for the birth text shows the excluded death text.
  EXPECT_EQ(lire({true, true, false, false, "DECEDE", ""}).front(),
            (PersonneACocher{4, "vers 1750", "DECEDE", "Dupont", "Jean"}));
  EXPECT_TRUE(lire({false, false, true, true, "", ""}).empty());
}

TEST_P(StockageLecture, UnionsACocherAvecLesNomsDesConjoints) {
  ASSERT_TRUE(personne(1, 1, std::nullopt, "Dupont", "Jean").ok());
  ASSERT_TRUE(personne(1, 2, std::nullopt, "Martin", "Marie").ok());
  ASSERT_TRUE(personne(2, 3, std::nullopt, "Autre", "Jeu").ok());
  const InfosDate vide{"X", "X", "", "", "", ""}, texte{"X", "X", "", "vers 1800", "", ""};
  ASSERT_TRUE(sql_->sauver_union(1, 30, 1, 2, vide, std::nullopt, {"X", "X", "", "jamais", "", ""}).ok());
  ASSERT_TRUE(sql_->sauver_union(1, 10, std::nullopt, 2, texte, std::nullopt, vide).ok());
  ASSERT_TRUE(sql_->sauver_union(1, 20, 3, 1, texte, std::nullopt, vide).ok());  // 3 is not in dataset 1
  ASSERT_TRUE(sql_->sauver_union(1, 40, 1, 2, vide, std::nullopt, vide).ok());
  ASSERT_TRUE(sql_->sauver_union(2, 5, 3, std::nullopt, texte, std::nullopt, texte).ok());
  auto lire = [this](DatesACocher cocher) {
    std::vector<UnionACocher> lues;
    EXPECT_TRUE(sql_->unions_a_cocher(1, cocher, [&](const UnionACocher& u) { lues.push_back(u); }).ok());
    return lues;
  };
  EXPECT_EQ(lire({false, false, true, true, "", ""}),
            (std::vector<UnionACocher>{{10, std::nullopt, 2, "vers 1800", "", "", "", "Martin", "Marie"},
                                       {20, 3, 1, "vers 1800", "", "", "", "Dupont", "Jean"},
                                       {30, 1, 2, "", "jamais", "Dupont", "Jean", "Martin", "Marie"}}));
  EXPECT_EQ(lire({false, false, false, true, "", ""}),
            (std::vector<UnionACocher>{{30, 1, 2, "", "jamais", "Dupont", "Jean", "Martin", "Marie"}}));
  EXPECT_TRUE(lire({true, true, false, false, "", ""}).empty());
}

ARBRIX_DEUX_DIALECTES(StockageLecture);

}  // namespace
}  // namespace arbrix::test
