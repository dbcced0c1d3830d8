#include "app/essai_mysql.h"

#include "app/configuration_initiale.h"
#include "storage/connexion_mysql.h"

namespace arbrix {

Statut essai_connexion_mysql(const std::string& host, const std::string& user,
                             const std::string& password) {
  constexpr unsigned kDelaiEssaiS = 5;
  ParamsConnexion prm;
  prm.dialecte = Dialecte::MySql;
  prm.host = host;
  prm.user = user;
  prm.password = password;
  const Resultat<MYSQL*> connexion = connecter_mysql(prm, false, kDelaiEssaiS);
  if (!connexion.ok()) {
    return Statut::base(std::string(kMsgMysqlInaccessible) + "\n\nRaison : " + connexion.message())
        .avec_numero(connexion.statut().numero());
  }
  mysql_close(*connexion);
  return {};
}

}  // namespace arbrix
