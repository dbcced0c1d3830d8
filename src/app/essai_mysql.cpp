#include "app/essai_mysql.h"

#include "storage/connexion_mysql.h"

namespace arbrix {

bool essai_connexion_mysql(const std::string& host, const std::string& user,
                           const std::string& password) {
  constexpr unsigned kDelaiEssaiS = 5;
  ParamsConnexion prm;
  prm.dialecte = Dialecte::MySql;
  prm.host = host;
  prm.user = user;
  prm.password = password;
  std::string erreur;
  MYSQL* mysql = connecter_mysql(prm, false, &erreur, kDelaiEssaiS);
  if (mysql == nullptr) return false;
  mysql_close(mysql);
  return true;
}

}  // namespace arbrix
