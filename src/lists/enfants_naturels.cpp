#include "lists/enfants_naturels.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "display/mef_infos.h"
#include "display/mise_en_forme_personne.h"
#include "util/ox_strutl.h"

namespace arbrix {
namespace {

// Persons examined between two progress reports and stop checks.
constexpr std::size_t kPasProgression = 4096;

// A person's names as stored.
struct Noms {
  std::string patronyme, prenom;
};
// The stored names of a person, nullopt when the dataset has no such person.
using LireNoms = std::function<std::optional<Noms>(Id)>;

// "No husband" / "no wife": NULL in the store. 0 is a person: files that
// number their records from @I0000@ have one.
bool absent(IdOpt id) { return !id.has_value(); }

bool noms_donnes(const CriteresPere& c) {
  return !(c.pat1.empty() && c.pre1.empty() && c.pat2.empty() && c.pre2.empty());
}

// One named father: both texts when both are given, else the one given.
bool pere_designe(const std::string& fs, const std::string& fg, const std::string& pat,
                  const std::string& pre) {
  if (!pat.empty() && !pre.empty()) return fs == pat && fg == pre;
  if (!pat.empty()) return fs == pat;
  if (!pre.empty()) return fg == pre;
  return false;
}

// The three criteria, in order, for a child whose normal surname is
// `cle_enfant` and whose stored parent union has husband `mari` and wife
// `fem`.
bool a_lister(const std::string& cle_enfant, IdOpt mari, IdOpt fem, const CriteresPere& criteres,
              const LireNoms& noms_de) {
  if (absent(mari)) return true;
  bool liste = false;
  if (!absent(fem)) {
    if (const std::optional<Noms> mere = noms_de(*fem)) {
      const std::string pat_mere = normaliser(mere->patronyme);
      if (pat_mere == cle_enfant) {
        const std::optional<Noms> pere = noms_de(*mari);
        liste = !(pere && normaliser(pere->patronyme) == pat_mere);
      }
    }
  }
  if (!liste && noms_donnes(criteres)) {
    if (const std::optional<Noms> pere = noms_de(*mari)) {
      const std::string fs = normaliser(pere->patronyme), fg = normaliser(pere->prenom);
      liste = pere_designe(fs, fg, criteres.pat1, criteres.pre1) ||
              pere_designe(fs, fg, criteres.pat2, criteres.pre2);
    }
  }
  return liste;
}

// What the list needs of a person.
struct PersonneLue {
  Id id_ind = 0;
  Noms noms;
  InfosDate naissance, deces;
  IdOpt union_parents;
};

Resultat<std::vector<PersonneLue>> lire_personnes(LectureArbre& arbre, Id id_db) {
  std::vector<PersonneLue> personnes;
  const Statut lu = arbre.personnes(id_db, [&](const FichePersonne& p) {
    personnes.push_back({p.id_ind, {p.patronyme, p.prenom}, p.naissance, p.deces, p.union_parents});
  });
  if (!lu.ok()) return lu;
  return personnes;
}

// Walks the persons with progress and stop checks; `examiner` says whether
// to list one and may fail. A stop gives an empty list.
template <class Examiner>
Resultat<std::vector<EnfantNaturel>> parcourir(const std::vector<PersonneLue>& personnes,
                                               std::stop_token arret,
                                               const ProgressionListe& progression,
                                               Examiner examiner) {
  std::vector<EnfantNaturel> liste;
  for (std::size_t i = 0; i < personnes.size(); ++i) {
    if (i % kPasProgression == 0) {
      if (arret.stop_requested()) return std::vector<EnfantNaturel>{};
      if (progression) progression(i, personnes.size());
    }
    if (!personnes[i].union_parents) continue;
    Resultat<std::optional<std::string>> resume = examiner(personnes[i]);
    if (!resume.ok()) return resume.statut();
    if (*resume) liste.push_back({personnes[i].id_ind, std::move(**resume)});
  }
  if (progression) progression(personnes.size(), personnes.size());
  return liste;
}

Resultat<std::vector<EnfantNaturel>> en_memoire(LectureArbre& arbre, Id id_db, const OptionsAffichage& options,
                                                const CriteresPere& criteres, std::stop_token arret,
                                                const ProgressionListe& progression) {
  Resultat<std::vector<PersonneLue>> personnes = lire_personnes(arbre, id_db);
  if (!personnes.ok()) return personnes.statut();
  std::unordered_map<Id, std::pair<IdOpt, IdOpt>> unions;
  const Statut lu = arbre.unions(id_db, [&](const FicheUnion& u) {
    unions.emplace(u.id_union, std::pair{u.id_mari, u.id_fem});
  });
  if (!lu.ok()) return lu;
  std::unordered_map<Id, const PersonneLue*> par_numero;
  par_numero.reserve(personnes->size());
  for (const PersonneLue& p : *personnes) par_numero.emplace(p.id_ind, &p);
  const LireNoms noms_de = [&](Id id) -> std::optional<Noms> {
    const auto trouve = par_numero.find(id);
    if (trouve == par_numero.end()) return std::nullopt;
    return trouve->second->noms;
  };

  const MiseEnFormePersonne mise_en_forme(options);
  return parcourir(*personnes, arret, progression,
                   [&](const PersonneLue& p) -> Resultat<std::optional<std::string>> {
                     const auto u = unions.find(*p.union_parents);
                     if (u == unions.end()) return std::optional<std::string>{};
                     const auto [mari, fem] = u->second;
                     if (!a_lister(normaliser(p.noms.patronyme), mari, fem, criteres, noms_de)) {
                       return std::optional<std::string>{};
                     }
                     return std::optional<std::string>{mise_en_forme.resume(
                         p.id_ind, p.noms.prenom, p.noms.patronyme, p.naissance, p.deces)};
                   });
}

Resultat<std::vector<EnfantNaturel>> pas_a_pas(LectureArbre& arbre, Id id_db, const OptionsAffichage& options,
                                               const CriteresPere& criteres, std::stop_token arret,
                                               const ProgressionListe& progression) {
  Resultat<std::vector<PersonneLue>> personnes = lire_personnes(arbre, id_db);
  if (!personnes.ok()) return personnes.statut();
  Statut echec;
  const LireNoms noms_de = [&](Id id) -> std::optional<Noms> {
    Resultat<std::optional<InfoPers>> lu = arbre.info_pers(id_db, id);
    if (!lu.ok()) echec = lu.statut();
    if (!*lu) return std::nullopt;
    return Noms{(*lu)->patronyme, (*lu)->prenom};
  };
  Mef_Infos resumes(arbre, options);
  return parcourir(*personnes, arret, progression,
                   [&](const PersonneLue& p) -> Resultat<std::optional<std::string>> {
                     Resultat<std::optional<InfoUnion>> u = arbre.info_union(id_db, *p.union_parents);
                     if (!u.ok()) return u.statut();
                     if (!*u) return std::optional<std::string>{};
                     const bool liste =
                         a_lister(normaliser(p.noms.patronyme), (*u)->id_mari, (*u)->id_fem, criteres, noms_de);
                     if (!echec.ok()) return echec;
                     if (!liste) return std::optional<std::string>{};
                     Resultat<std::string> resume = resumes.info_pers(id_db, p.id_ind);
                     if (!resume.ok()) return resume.statut();
                     return std::optional<std::string>{std::move(resume).valeur()};
                   });
}

std::string pere_nomme(const std::string& pat, const std::string& pre) {
  if (!pat.empty() && !pre.empty()) return "que le prénom et le nom du père = " + pre + " et " + pat;
  if (!pre.empty()) return "que le prénom du père = " + pre;
  return "que le nom du père = " + pat;
}

}  // namespace

CriteresPere criteres_normalises(const std::string& pat1, const std::string& pre1,
                                 const std::string& pat2, const std::string& pre2) {
  return {normaliser(pat1), normaliser(pre1), normaliser(pat2), normaliser(pre2)};
}

Resultat<std::vector<EnfantNaturel>> evaluation(LectureArbre& arbre, Id id_db, const OptionsAffichage& options,
                                                const CriteresPere& criteres, LectureDuJeu lecture,
                                                std::stop_token arret, const ProgressionListe& progression) {
  if (lecture == LectureDuJeu::pas_a_pas) return pas_a_pas(arbre, id_db, options, criteres, arret, progression);
  return en_memoire(arbre, id_db, options, criteres, arret, progression);
}

std::vector<std::string> sous_titre(const CriteresPere& criteres, bool aucun_resultat) {
  const bool donnes = noms_donnes(criteres);
  std::vector<std::string> lignes = {
      std::string("La liste des éventuels enfants naturels se base sur l'absence de père") +
          (donnes ? "," : " ou"),
      std::string("que l'enfant porte le même patronyme que la mère (si il est différent de celui du père)") +
          (donnes ? ", ou" : "."),
  };
  if (!criteres.pat1.empty() || !criteres.pre1.empty()) lignes.push_back(pere_nomme(criteres.pat1, criteres.pre1));
  if (!criteres.pat2.empty() || !criteres.pre2.empty()) lignes.push_back(pere_nomme(criteres.pat2, criteres.pre2));
  lignes.push_back("");
  if (aucun_resultat) lignes.push_back("Aucun résultat.");
  return lignes;
}

}  // namespace arbrix
