#ifndef ARBRIX_STORAGE_TRACE_INITIALE_H_
#define ARBRIX_STORAGE_TRACE_INITIALE_H_

namespace arbrix {

// One row of table trace as the schema creation writes it.
struct LigneTrace {
  const char* etiq;
  const char* valeur;
  const char* description;
};

// The four rows in the order each dialect inserts them; the descriptions
// differ between the dialects, the keys and values do not.
inline constexpr LigneTrace kTraceSqlite[] = {
    {"rep_import", "", "Dernier répertoire d'importation gedcom"},
    {"mef_info", "pndt:#()~", "Options de mise en forme des infos individus"},
    {"bdd_active", "", "Id de la Base de Données active"},
    {"ret_rech", "", "Id de la personne choisie dans l'écran de recherche"},
};

inline constexpr LigneTrace kTraceMysql[] = {
    {"bdd_active", "", "Id de la base de données en cours d'utilisation"},
    {"mef_info", "pndt:#()~", "Options de mise en forme des infos individus"},
    {"rep_import", "", "Dernier répertoire utilisé pour l'importation"},
    {"ret_rech", "", "Id de la personne choisie dans l'écran de recherche"},
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_TRACE_INITIALE_H_
