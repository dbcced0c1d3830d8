#include "storage/sql.h"
#include "storage/sql_mysql.h"
#include "storage/sql_sqlite.h"

namespace arbrix {

std::unique_ptr<Sql> creer_sql(Dialecte dialecte, std::ostream& console) {
  if (dialecte == Dialecte::MySql) return std::make_unique<SqlMysql>(console);
  return std::make_unique<SqlSqlite>(console);
}

Resultat<std::unique_ptr<Sql>> ouvrir_magasin(const ParamsConnexion& prm, std::ostream& console,
                                              std::ostream* echecs) {
  std::unique_ptr<Sql> connexion = creer_sql(prm.dialecte, console);
  if (echecs) connexion->ecrire_echecs_sur(*echecs);
  if (Statut ouverture = connexion->db_init(prm); !ouverture.ok()) return ouverture;
  return connexion;
}

}  // namespace arbrix
