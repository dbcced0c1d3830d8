#include "import/bloc_indi.h"

#include <algorithm>

#include "import/dates_ecrites.h"
#include "import/gedcom_split.h"
#include "import/pointeur.h"
#include "util/texte.h"

namespace arbrix {

namespace {

// The given names and surname of a NAME value; nothing without a "/".
std::optional<NomPersonne> lire_nom(std::string_view valeur) {
  const auto barre = valeur.find('/');
  if (barre == std::string_view::npos) return std::nullopt;
  std::string_view reste = valeur.substr(barre + 1);
  const auto barre2 = reste.find('/');
  if (barre2 != std::string_view::npos) reste = reste.substr(0, barre2);
  NomPersonne nom;
  nom.prenom = rogner(valeur.substr(0, barre));
  nom.patronyme = rogner(reste);
  return nom;
}

void ajouter_nom(const NomPersonne& nom, BlocI& bloc) {
  if (!bloc.nomme) {
    bloc.prenom = nom.prenom;
    bloc.patronyme = nom.patronyme;
    bloc.nomme = true;
    return;
  }
  const auto meme = [&](const std::string& prenom, const std::string& patronyme) {
    return prenom == nom.prenom && patronyme == nom.patronyme;
  };
  if (meme(bloc.prenom, bloc.patronyme)) return;
  for (const NomPersonne& autre : bloc.autres_noms) {
    if (meme(autre.prenom, autre.patronyme)) return;
  }
  bloc.autres_noms.push_back(nom);
}

void trt_niveau_1(std::string_view tag, std::string_view valeur, Gedcom& gedcom, BlocI& bloc) {
  bloc.bloc_naiss = false;
  bloc.bloc_deces = false;
  if (tag == "NAME") {
    if (auto nom = lire_nom(texte_de_valeur(valeur, gedcom.version_7))) ajouter_nom(*nom, bloc);
  } else if (tag == "SEX") {
    bloc.sexe = valeur;
  } else if (tag == "BIRT") {
    bloc.bloc_naiss = true;
    bloc.lieu_naiss.clear();
  } else if (tag == "DEAT") {
    bloc.bloc_deces = true;
    bloc.lieu_deces.clear();
  } else if (tag == "FAMS") {
    const auto id = lire_pointeur(Genre::Union, valeur, gedcom);
    if (id && std::find(bloc.unions.begin(), bloc.unions.end(), *id) == bloc.unions.end()) {
      bloc.unions.push_back(*id);
    }
  } else if (tag == "FAMC") {
    if (auto id = lire_pointeur(Genre::Union, valeur, gedcom)) bloc.union_parents = *id;
  }
}

void trt_niveau_2(std::string_view tag, std::string_view valeur, const Gedcom& gedcom,
                  BlocI& bloc) {
  if (bloc.bloc_naiss) {
    if (tag == "DATE") lire_date_dans(valeur, bloc.date_naiss, bloc.ecrit_naiss);
    if (tag == "PLAC") bloc.lieu_naiss = texte_de_valeur(valeur, gedcom.version_7);
  } else if (bloc.bloc_deces) {
    if (tag == "DATE") lire_date_dans(valeur, bloc.date_deces, bloc.ecrit_deces);
    if (tag == "PLAC") bloc.lieu_deces = texte_de_valeur(valeur, gedcom.version_7);
  }
}

}  // namespace

void trt_bloc_I(char niveau, std::string_view tag, std::string_view valeur, Gedcom& gedcom,
                BlocI& bloc) {
  if (niveau == '1') {
    trt_niveau_1(tag, valeur, gedcom, bloc);
  } else if (niveau == '2') {
    trt_niveau_2(tag, valeur, gedcom, bloc);
  }
}

void clore_bloc_I(EcritureImport& ecriture, Id id_ind, std::string_view xref, BlocI& bloc) {
  const IdOpt lieu_n = lieu_evenement(ecriture, bloc.lieu_naiss);
  const IdOpt lieu_d = lieu_evenement(ecriture, bloc.lieu_deces);
  const std::string pre_norm = ecriture.formes.forme(bloc.prenom);
  const std::string pat_norm = ecriture.formes.forme(bloc.patronyme);
  // A refusal is on the console and counted by the store. The identifier
  // and the other names of a person refused (written twice in the file)
  // would only be refused in turn.
  const Statut ecrit = ecriture.sql.sauver_individu(
      ecriture.id_db, id_ind, bloc.prenom, bloc.patronyme, bloc.sexe, bloc.date_naiss, lieu_n,
      bloc.date_deces, lieu_d, bloc.union_parents, pre_norm, pat_norm);
  if (!bloc.unions.empty()) (void)ecriture.sql.sauver_ind_unions(ecriture.id_db, id_ind, bloc.unions);
  if (ecrit.ok() && xref != xref_individu_implicite(id_ind)) {
    (void)ecriture.sql.sauver_xref_individu(ecriture.id_db, id_ind, std::string(xref));
  }
  if (ecrit.ok() && !bloc.autres_noms.empty()) {
    for (NomPersonne& nom : bloc.autres_noms) {
      nom.pre_norm = ecriture.formes.forme(nom.prenom);
      nom.pat_norm = ecriture.formes.forme(nom.patronyme);
    }
    (void)ecriture.sql.sauver_autres_noms(ecriture.id_db, id_ind, bloc.autres_noms);
  }
  if (ecrit.ok()) {
    sauver_dates_ecrites(ecriture, id_ind,
                         {{Evenement::Naissance, bloc.ecrit_naiss}, {Evenement::Deces, bloc.ecrit_deces}});
  }
  bloc = BlocI{};
}

}  // namespace arbrix
