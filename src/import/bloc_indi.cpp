#include "import/bloc_indi.h"

#include "import/gedcom_lines.h"
#include "import/identifiants.h"

namespace arbrix {

namespace {

void lire_nom(std::string_view valeur, BlocI& bloc) {
  const auto barre = valeur.find('/');
  if (barre == std::string_view::npos) return;
  std::string_view reste = valeur.substr(barre + 1);
  const auto barre2 = reste.find('/');
  if (barre2 != std::string_view::npos) reste = reste.substr(0, barre2);
  bloc.prenom = rogner(valeur.substr(0, barre));
  bloc.patronyme = rogner(reste);
}

void trt_niveau_1(std::string_view tag, std::string_view valeur, Gedcom& gedcom, BlocI& bloc) {
  bloc.bloc_naiss = false;
  bloc.bloc_deces = false;
  if (tag == "NAME") {
    lire_nom(valeur, bloc);
  } else if (tag == "SEX") {
    bloc.sexe = valeur;
  } else if (tag == "BIRT") {
    bloc.bloc_naiss = true;
    bloc.lieu_naiss.clear();
  } else if (tag == "DEAT") {
    bloc.bloc_deces = true;
    bloc.lieu_deces.clear();
  } else if (tag == "FAMS") {
    if (auto id = id_pointeur(valeur, gedcom)) bloc.unions.push_back(*id);
  } else if (tag == "FAMC") {
    if (auto id = id_pointeur(valeur, gedcom)) bloc.union_parents = *id;
  }
}

void trt_niveau_2(std::string_view tag, std::string_view valeur, BlocI& bloc) {
  if (bloc.bloc_naiss) {
    if (tag == "DATE") bloc.date_naiss = date(valeur);
    if (tag == "PLAC") bloc.lieu_naiss = valeur;
  } else if (bloc.bloc_deces) {
    if (tag == "DATE") bloc.date_deces = date(valeur);
    if (tag == "PLAC") bloc.lieu_deces = valeur;
  }
}

}  // namespace

void trt_bloc_I(char niveau, std::string_view tag, std::string_view valeur, Gedcom& gedcom,
                BlocI& bloc) {
  if (niveau == '1') {
    trt_niveau_1(tag, valeur, gedcom, bloc);
  } else if (niveau == '2') {
    trt_niveau_2(tag, valeur, bloc);
  }
}

void clore_bloc_I(EcritureImport& ecriture, Id id_ind, BlocI& bloc) {
  const IdOpt lieu_n = lieu_evenement(ecriture, bloc.lieu_naiss);
  const IdOpt lieu_d = lieu_evenement(ecriture, bloc.lieu_deces);
  const std::string pre_norm = ecriture.formes.forme(bloc.prenom);
  const std::string pat_norm = ecriture.formes.forme(bloc.patronyme);
  // A refusal is on the console and counted by the store.
  (void)ecriture.sql.sauver_individu(ecriture.id_db, id_ind, bloc.prenom, bloc.patronyme,
                                     bloc.sexe, bloc.date_naiss, lieu_n, bloc.date_deces, lieu_d,
                                     bloc.union_parents, pre_norm, pat_norm);
  if (!bloc.unions.empty()) {
    (void)ecriture.sql.sauver_ind_unions(ecriture.id_db, id_ind, bloc.unions);
  }
  bloc = BlocI{};
}

}  // namespace arbrix
