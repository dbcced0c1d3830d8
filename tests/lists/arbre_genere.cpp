#include "arbre_genere.h"

#include <map>
#include <set>
#include <sstream>

namespace arbrix::test {

std::string gedcom_genere(const std::vector<FamilleGeneree>& familles,
                          const std::vector<PersonneGeneree>& personnes) {
  std::map<Id, PersonneGeneree> qui;
  std::map<Id, std::vector<std::string>> liens;
  auto connaitre = [&](Id id) {
    if (!qui.contains(id)) qui[id] = {id, "Prenom" + std::to_string(id), "Nom" + std::to_string(id), ""};
  };
  for (const PersonneGeneree& p : personnes) qui[p.id] = p;
  for (std::size_t f = 0; f < familles.size(); ++f) {
    const std::string xref = "@F" + std::to_string(f + 1) + "@";
    for (const IdOpt& membre : {familles[f].mari, familles[f].femme}) {
      if (!membre) continue;
      connaitre(*membre);
      liens[*membre].push_back("1 FAMS " + xref);
    }
    for (Id enfant : familles[f].enfants) {
      connaitre(enfant);
      liens[enfant].push_back("1 FAMC " + xref);
    }
  }
  std::ostringstream ged;
  ged << "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";
  for (const auto& [id, p] : qui) {
    ged << "0 @I" << id << "@ INDI\n1 NAME " << p.prenom << " /" << p.nom << "/\n";
    if (!p.naissance.empty()) ged << "1 BIRT\n2 DATE " << p.naissance << "\n";
    for (const std::string& lien : liens[id]) ged << lien << "\n";
  }
  for (std::size_t f = 0; f < familles.size(); ++f) {
    ged << "0 @F" << f + 1 << "@ FAM\n";
    if (familles[f].mari) ged << "1 HUSB @I" << *familles[f].mari << "@\n";
    if (familles[f].femme) ged << "1 WIFE @I" << *familles[f].femme << "@\n";
    for (Id enfant : familles[f].enfants) ged << "1 CHIL @I" << enfant << "@\n";
  }
  ged << "0 TRLR\n";
  return ged.str();
}

ArbreImporte::ArbreImporte(const std::vector<FamilleGeneree>& familles,
                           const std::vector<PersonneGeneree>& personnes) {
  importer(ecrire_fichier(magasin_, "arbre.ged", gedcom_genere(familles, personnes)));
}

ArbreImporte::ArbreImporte(const Fichier& fichier) { importer(fichier.chemin, fichier.avertissements_admis); }

void ArbreImporte::importer(const std::string& chemin, bool avertissements_admis) {
  id_db_ = magasin_.nouveau_jeu();
  const Execution execution = importer_test(magasin_, id_db_, chemin);
  if (!avertissements_admis) {
    EXPECT_TRUE(execution.console.empty()) << execution.console;
  }
  sql_ = creer_sql(magasin_.prm().dialecte);
  EXPECT_TRUE(sql_->db_init(magasin_.prm()).ok());
}

std::vector<FamilleGeneree> ascendance_effondree(int generations) {
  std::vector<FamilleGeneree> familles;
  for (int g = 1; g <= generations; ++g) {
    const Id mari = 2 * g, femme = 2 * g + 1;
    const std::vector<Id> enfants =
        g == 1 ? std::vector<Id>{1} : std::vector<Id>{2 * (g - 1), 2 * (g - 1) + 1};
    familles.push_back({mari, femme, enfants});
  }
  return familles;
}

OptionsAffichage options_enregistrees(Sql& sql) { return lire_options_affichage(*sql.mef_info()); }

}  // namespace arbrix::test
