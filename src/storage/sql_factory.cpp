#include "storage/sql.h"
#include "storage/sql_mysql.h"
#include "storage/sql_sqlite.h"

namespace arbrix {

std::unique_ptr<Sql> creer_sql(Dialecte dialecte) {
  if (dialecte == Dialecte::MySql) return std::make_unique<SqlMysql>();
  return std::make_unique<SqlSqlite>();
}

}  // namespace arbrix
