#include "storage/session_mysql.h"

namespace arbrix {

Statut SessionMysql::ouvrir(const ParamsConnexion& prm) {
  fermer();
  prm_ = prm;
  Resultat<MYSQL*> connexion = connecter_mysql(prm, true);
  db_ = *connexion;
  return connexion.statut();
}

void SessionMysql::fermer() {
  if (!db_) return;
  requetes_.vider();
  mysql_close(db_);
  db_ = nullptr;
}

Reponse SessionMysql::executer(std::string_view sql, std::span<const Valeur> params,
                               const ParLigne* par_ligne) {
  // Only a streaming read needs to know whether rows went out.
  bool lignes_remises = false;
  ParLigne compte;
  if (par_ligne) {
    compte = [&](const Ligne& ligne) {
      lignes_remises = true;
      (*par_ligne)(ligne);
    };
  }
  const ParLigne* remise = par_ligne ? &compte : nullptr;
  Reponse r = requetes_.executer(db_, sql, params, remise);
  // A server that did not answer in time is not waited for a second time.
  if (r.statut.ok() || lignes_remises || !db_ || est_delai_depasse(r)) return r;
  if (mysql_ping(db_) == 0 || !reconnecter()) return r;
  // The server ended the session before it could run the statement: run it
  // once more on the new one.
  return requetes_.executer(db_, sql, params, remise);
}

bool SessionMysql::reconnecter() {
  Resultat<MYSQL*> nouvelle = connecter_mysql(prm_, true);
  if (!nouvelle.ok()) return false;
  requetes_.vider();
  mysql_close(db_);
  db_ = *nouvelle;
  return true;
}

}  // namespace arbrix
