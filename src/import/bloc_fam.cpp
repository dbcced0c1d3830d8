#include "import/bloc_fam.h"

#include <algorithm>

#include "import/dates_ecrites.h"
#include "import/gedcom_split.h"
#include "import/pointeur.h"

namespace arbrix {

namespace {

void trt_niveau_1(std::string_view tag, std::string_view valeur, Gedcom& gedcom, BlocF& bloc) {
  bloc.bloc_marr = false;
  bloc.bloc_sep = false;
  if (tag == "HUSB") {
    if (auto id = lire_pointeur(Genre::Personne, valeur, gedcom)) bloc.id_mari = *id;
  } else if (tag == "WIFE") {
    if (auto id = lire_pointeur(Genre::Personne, valeur, gedcom)) bloc.id_fem = *id;
  } else if (tag == "CHIL") {
    const auto id = lire_pointeur(Genre::Personne, valeur, gedcom);
    if (id && std::find(bloc.enfants.begin(), bloc.enfants.end(), *id) == bloc.enfants.end()) {
      bloc.enfants.push_back(*id);
    }
  } else if (tag == "MARR") {
    bloc.bloc_marr = true;
  } else if (tag == "DIV" || tag == "_SEPR") {
    bloc.bloc_sep = true;
  }
}

void trt_niveau_2(std::string_view tag, std::string_view valeur, const Gedcom& gedcom,
                  BlocF& bloc) {
  if (bloc.bloc_marr) {
    if (tag == "DATE") lire_date_dans(valeur, bloc.date_marr, bloc.ecrit_marr);
    if (tag == "PLAC") bloc.lieu_marr = texte_de_valeur(valeur, gedcom.version_7);
  } else if (bloc.bloc_sep) {
    if (tag == "DATE") lire_date_dans(valeur, bloc.date_sep, bloc.ecrit_sep);
  }
}

}  // namespace

void trt_bloc_F(char niveau, std::string_view tag, std::string_view valeur, Gedcom& gedcom,
                BlocF& bloc) {
  if (niveau == '1') {
    trt_niveau_1(tag, valeur, gedcom, bloc);
  } else if (niveau == '2') {
    trt_niveau_2(tag, valeur, gedcom, bloc);
  }
}

void clore_bloc_F(EcritureImport& ecriture, Id id_union, std::string_view xref, BlocF& bloc) {
  const IdOpt lieu = lieu_evenement(ecriture, bloc.lieu_marr);
  // A refusal is on the console and counted by the store.
  const Statut ecrit = ecriture.sql.sauver_union(ecriture.id_db, id_union, bloc.id_mari,
                                                 bloc.id_fem, bloc.date_marr, lieu, bloc.date_sep);
  int numero = 0;
  for (Id enfant : bloc.enfants) {
    (void)ecriture.sql.sauver_union_enfant(ecriture.id_db, id_union, enfant, ++numero, "");
  }
  if (ecrit.ok() && xref != xref_union_implicite(id_union)) {
    (void)ecriture.sql.sauver_xref_union(ecriture.id_db, id_union, std::string(xref));
  }
  if (ecrit.ok()) {
    sauver_dates_ecrites(ecriture, id_union,
                         {{Evenement::Union, bloc.ecrit_marr}, {Evenement::Separation, bloc.ecrit_sep}});
  }
  bloc = BlocF{};
}

}  // namespace arbrix
