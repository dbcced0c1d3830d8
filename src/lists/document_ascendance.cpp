#include "lists/document_ascendance.h"

#include <algorithm>

#include "display/mise_en_forme_personne.h"
#include "lists/pdf.h"

namespace arbrix {
namespace {

constexpr double kHauteurLigne = 5;
constexpr double kXNumero = 9, kLargeurNumero = 8;
constexpr double kXTexteNumerote = 18, kLargeurTexteNumerote = 183;

std::string doubler(const std::string& decimal) {
  std::string resultat;
  int retenue = 0;
  for (auto c = decimal.rbegin(); c != decimal.rend(); ++c) {
    const int chiffre = (*c - '0') * 2 + retenue;
    resultat.push_back(static_cast<char>('0' + chiffre % 10));
    retenue = chiffre / 10;
  }
  if (retenue) resultat.push_back(static_cast<char>('0' + retenue));
  std::reverse(resultat.begin(), resultat.end());
  return resultat;
}

// The summaries of one document, under the display options read once.
class Resumes {
 public:
  Resumes(Sql& connexion, Id id_db)
      : connexion_(connexion), id_db_(id_db), mise_en_forme_(*connexion.mef_info()) {}

  std::string de(Id id) {
    const InfoPers p = connexion_.info_pers(id_db_, id)->value_or(InfoPers{});
    return mise_en_forme_.resume(id, p.prenom, p.patronyme, p.naissance, p.deces);
  }

  // The spouse of `id` in the union through which the line climbs from
  // `enfant`: the first union, or of several the first whose children hold
  // `enfant`; of its members other than `id`, the last whose summary is not
  // "? ?". Empty when there is none.
  std::string conjoint(Id id, Id enfant) {
    const std::vector<Id> unions = *connexion_.liste_union(id_db_, id);
    if (unions.empty()) return "";
    Id choisie = unions.front();
    if (unions.size() > 1) {
      for (Id u : unions) {
        const std::vector<Id> enfants = *connexion_.liste_enfants(id_db_, u);
        if (std::find(enfants.begin(), enfants.end(), enfant) != enfants.end()) {
          choisie = u;
          break;
        }
      }
    }
    std::string trouve;
    for (Id membre : *connexion_.liste_m_u(id_db_, choisie)) {
      if (membre == id) continue;
      std::string resume = de(membre);
      if (resume.find("? ?") == std::string::npos) trouve = std::move(resume);
    }
    return trouve;
  }

 private:
  Sql& connexion_;
  Id id_db_;
  MiseEnFormePersonne mise_en_forme_;
};

}  // namespace

std::string ancetres_de_la_generation(std::size_t g) {
  std::string nombre = "1";
  for (std::size_t i = 1; i < g; ++i) nombre = doubler(nombre);
  return nombre;
}

Statut creer_document(Sql& connexion, Id id_db, const Lignee& ligne, const std::string& chemin,
                      const EnteteDocument& entete, const ContenuAscendance& contenu) {
  PDF document(entete.logo);
  document.commencer(entete.titre, entete.sous_titres);
  document.police(11);

  Resumes resumes(connexion, id_db);
  std::string nombre = "1";
  for (std::size_t g = 1; g <= ligne.size(); ++g) {
    std::string texte = resumes.de(ligne[g - 1]);
    if (contenu.conjoints && g > 1) {
      const std::string conjoint = resumes.conjoint(ligne[g - 1], ligne[g - 2]);
      if (!conjoint.empty()) texte += "\n" + conjoint;
    }
    if (contenu.nombre) texte += "\nNbr de pers.: " + nombre;
    nombre = doubler(nombre);

    if (contenu.numeros) {
      document.fixer_x(kXNumero);
      document.cellule(kLargeurNumero, kHauteurLigne, std::to_string(g) + ".", false,
                       DocumentPdf::Apres::a_droite, DocumentPdf::Alignement::droite);
      document.fixer_x(kXTexteNumerote);
      document.cellule_multiligne(kLargeurTexteNumerote, kHauteurLigne, texte);
    } else {
      document.personne(texte);
    }
  }
  return document.enregistrer(chemin);
}

}  // namespace arbrix
