#include "storage/connexion_mysql.h"

#include <errmsg.h>

#include <chrono>
#include <mutex>

namespace arbrix {

namespace {

// Strict: refuse what does not fit. NO_AUTO_VALUE_ON_ZERO: a person @I0@
// keeps identifier 0 instead of taking the next auto-increment value.
constexpr const char* kModeSql =
    "SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION,NO_AUTO_VALUE_ON_ZERO'";
constexpr unsigned long kTailleTexte = 256;

bool est_entier(enum_field_types type) {
  switch (type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
      return true;
    default:
      return false;
  }
}

Reponse echec(std::string erreur, unsigned numero = 0) {
  Reponse r;
  std::string cause = erreur;
  r.statut = Statut::base(std::move(erreur)).avec_numero(static_cast<int>(numero)).avec_cause(std::move(cause));
  return r;
}

Reponse echec(MYSQL_STMT* stmt) { return echec(erreur_mysql(stmt), mysql_stmt_errno(stmt)); }

Reponse echec(MYSQL* db) { return echec(erreur_mysql(db), mysql_errno(db)); }

// The failure of a statement that got no answer in time.
Reponse sans_reponse_en(unsigned delai, Reponse r) {
  r.statut = Statut::base(delai_depasse(delai, r.statut.message())).avec_origine(r.statut);
  r.sans_reponse = true;
  return r;
}

// The buffers a bound parameter or result column points into.
struct Tampon {
  std::int64_t entier = 0;
  std::vector<char> texte;
  unsigned long longueur = 0;
  my_bool nul = 0;
  my_bool erreur = 0;
};

bool lier_params(MYSQL_STMT* stmt, std::span<const Valeur> params,
                 std::vector<MYSQL_BIND>& liens, std::vector<Tampon>& tampons) {
  liens.assign(params.size(), MYSQL_BIND{});
  tampons.assign(params.size(), Tampon{});
  for (size_t i = 0; i < params.size(); ++i) {
    MYSQL_BIND& b = liens[i];
    if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
      tampons[i].entier = *n;
      b.buffer_type = MYSQL_TYPE_LONGLONG;
      b.buffer = &tampons[i].entier;
    } else if (const auto* s = std::get_if<std::string>(&params[i])) {
      tampons[i].longueur = s->size();
      b.buffer_type = MYSQL_TYPE_STRING;
      b.buffer = const_cast<char*>(s->data());
      b.buffer_length = s->size();
      b.length = &tampons[i].longueur;
    } else {
      b.buffer_type = MYSQL_TYPE_NULL;
    }
  }
  return params.empty() || mysql_stmt_bind_param(stmt, liens.data()) == 0;
}

void lier_colonne(const MYSQL_FIELD& champ, MYSQL_BIND& b, Tampon& t) {
  t.nul = 0;
  b.is_null = &t.nul;
  b.error = &t.erreur;
  b.length = &t.longueur;
  if (est_entier(champ.type)) {
    b.buffer_type = MYSQL_TYPE_LONGLONG;
    b.buffer = &t.entier;
    b.is_unsigned = (champ.flags & UNSIGNED_FLAG) != 0;
  } else {
    t.texte.assign(kTailleTexte, '\0');
    b.buffer_type = MYSQL_TYPE_STRING;
    b.buffer = t.texte.data();
    b.buffer_length = t.texte.size();
  }
}

// One column of the current row; a text longer than its buffer is fetched
// again whole.
Valeur lire_colonne(MYSQL_STMT* stmt, unsigned i, const MYSQL_BIND& b, Tampon& t) {
  if (t.nul) return std::monostate{};
  if (b.buffer_type == MYSQL_TYPE_LONGLONG) return t.entier;
  if (t.longueur <= b.buffer_length) return std::string(t.texte.data(), t.longueur);
  std::string complet(t.longueur, '\0');
  MYSQL_BIND entier{};
  entier.buffer_type = MYSQL_TYPE_STRING;
  entier.buffer = complet.data();
  entier.buffer_length = complet.size();
  mysql_stmt_fetch_column(stmt, &entier, i, 0);
  return complet;
}

// Rows go to par_ligne as they come from the server (the statement holds the
// connection until the last one), or are stored whole first and kept in the
// answer.
Reponse lire_lignes(MYSQL_STMT* stmt, MYSQL_RES* meta, const ParLigne* par_ligne) {
  const unsigned n = mysql_num_fields(meta);
  const MYSQL_FIELD* champs = mysql_fetch_fields(meta);
  std::vector<MYSQL_BIND> liens(n, MYSQL_BIND{});
  std::vector<Tampon> tampons(n);
  for (unsigned i = 0; i < n; ++i) lier_colonne(champs[i], liens[i], tampons[i]);
  if (mysql_stmt_bind_result(stmt, liens.data()) != 0 ||
      (!par_ligne && mysql_stmt_store_result(stmt) != 0)) {
    return echec(stmt);
  }
  // Freed even when par_ligne throws, so that the connection can serve again.
  struct Liberation {
    MYSQL_STMT* stmt;
    ~Liberation() { mysql_stmt_free_result(stmt); }
  } liberation{stmt};
  Reponse r;
  for (;;) {
    const int rc = mysql_stmt_fetch(stmt);
    if (rc == MYSQL_NO_DATA) break;
    if (rc != 0 && rc != MYSQL_DATA_TRUNCATED) {
      r = echec(stmt);
      break;
    }
    Ligne ligne;
    for (unsigned i = 0; i < n; ++i) ligne.push_back(lire_colonne(stmt, i, liens[i], tampons[i]));
    if (par_ligne) {
      (*par_ligne)(ligne);
    } else {
      r.lignes.push_back(std::move(ligne));
    }
  }
  return r;
}

// A statement that lost its connection after waiting as long as the read
// timeout: the server did not answer, rather than closed.
bool sans_reponse(MYSQL_STMT* stmt, std::chrono::steady_clock::time_point debut,
                  unsigned* delai) {
  const unsigned code = mysql_stmt_errno(stmt);
  if (code != CR_SERVER_LOST && code != CR_SERVER_GONE_ERROR && code != CR_ERR_NET_READ) {
    return false;
  }
  *delai = 0;
  if (mysql_get_option(stmt->mysql, MYSQL_OPT_READ_TIMEOUT, delai) != 0 || *delai == 0) {
    return false;
  }
  return std::chrono::steady_clock::now() - debut >= std::chrono::seconds(*delai);
}

Reponse echec_requete(MYSQL_STMT* stmt, std::chrono::steady_clock::time_point debut) {
  unsigned delai = 0;
  if (sans_reponse(stmt, debut, &delai)) return sans_reponse_en(delai, echec(stmt));
  return echec(stmt);
}

Reponse lancer(MYSQL_STMT* stmt, std::span<const Valeur> params, const ParLigne* par_ligne) {
  const auto debut = std::chrono::steady_clock::now();
  std::vector<MYSQL_BIND> liens;
  std::vector<Tampon> tampons;
  if (!lier_params(stmt, params, liens, tampons) || mysql_stmt_execute(stmt) != 0) {
    return echec_requete(stmt, debut);
  }
  MYSQL_RES* meta = mysql_stmt_result_metadata(stmt);
  if (!meta) return {};
  Reponse r = lire_lignes(stmt, meta, par_ligne);
  mysql_free_result(meta);
  if (!r.statut.ok()) {
    unsigned delai = 0;
    if (sans_reponse(stmt, debut, &delai)) r = sans_reponse_en(delai, std::move(r));
  }
  return r;
}

MYSQL_STMT* preparer(MYSQL* db, std::string_view sql, Reponse* refus) {
  MYSQL_STMT* stmt = mysql_stmt_init(db);
  if (!stmt) {
    *refus = echec(db);
    return nullptr;
  }
  if (mysql_stmt_prepare(stmt, sql.data(), sql.size()) != 0) {
    *refus = echec(stmt);
    mysql_stmt_close(stmt);
    return nullptr;
  }
  return stmt;
}

std::string format_erreur(unsigned code, const char* etat, const char* message) {
  return std::to_string(code) + " (" + etat + "): " + message;
}

}  // namespace

AdresseMysql adresse_mysql(const std::string& host) {
  AdresseMysql a{host, 0};
  const auto deux_points = host.rfind(':');
  if (deux_points == std::string::npos) return a;
  const std::string port = host.substr(deux_points + 1);
  std::string hote = host.substr(0, deux_points);
  const bool v6_nu = hote.find(':') != std::string::npos;
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
      (v6_nu && !(hote.size() > 2 && hote.front() == '[' && hote.back() == ']'))) {
    return a;
  }
  if (hote.size() > 2 && hote.front() == '[') hote = hote.substr(1, hote.size() - 2);
  a.hote = hote;
  a.port = static_cast<unsigned>(std::stoul(port));
  return a;
}

Resultat<MYSQL*> connecter_mysql(const ParamsConnexion& prm, bool avec_base, unsigned delai_s,
                                 unsigned delai_lecture_s) {
  static std::once_flag bibliotheque_prete;
  std::call_once(bibliotheque_prete, [] { mysql_library_init(0, nullptr, nullptr); });

  MYSQL* db = mysql_init(nullptr);
  if (!db) return {Statut::base("Mémoire insuffisante pour la connexion mySql"), nullptr};
  const unsigned delai = delai_s;
  mysql_options(db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  mysql_options(db, MYSQL_OPT_CONNECT_TIMEOUT, &delai);
  mysql_options(db, MYSQL_OPT_READ_TIMEOUT, &delai_lecture_s);
  mysql_options(db, MYSQL_OPT_WRITE_TIMEOUT, &delai_lecture_s);
  mysql_options(db, MYSQL_INIT_COMMAND, kModeSql);
  const AdresseMysql adresse = adresse_mysql(prm.host);
  const char* base = avec_base ? prm.database.c_str() : nullptr;
  if (!mysql_real_connect(db, adresse.hote.empty() ? nullptr : adresse.hote.c_str(),
                          prm.user.c_str(), prm.password.c_str(), base, adresse.port, nullptr,
                          0)) {
    Statut refus = Statut::base(erreur_mysql(db))
                       .avec_numero(static_cast<int>(mysql_errno(db)))
                       .avec_cause(erreur_mysql(db));
    mysql_close(db);
    return {std::move(refus), nullptr};
  }
  return db;
}

bool serveur_injoignable(unsigned code) {
  switch (code) {
    case CR_CONNECTION_ERROR:
    case CR_CONN_HOST_ERROR:
    case CR_UNKNOWN_HOST:
    case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST:
      return true;
    default:
      return false;
  }
}

std::string delai_depasse(unsigned secondes, const std::string& erreur) {
  return "Le serveur MySQL n'a pas répondu en " + std::to_string(secondes) +
         " secondes : la connexion est abandonnée.\n" + erreur;
}

std::string erreur_mysql(MYSQL* db) {
  return format_erreur(mysql_errno(db), mysql_sqlstate(db), mysql_error(db));
}

std::string erreur_mysql(MYSQL_STMT* stmt) {
  return format_erreur(mysql_stmt_errno(stmt), mysql_stmt_sqlstate(stmt), mysql_stmt_error(stmt));
}

Reponse executer_mysql(MYSQL* db, std::string_view sql, const std::vector<Valeur>& params,
                       const ParLigne* par_ligne) {
  if (!db) return echec("Pas de connexion à la base de données.");
  Reponse refus;
  MYSQL_STMT* stmt = preparer(db, sql, &refus);
  if (!stmt) return refus;
  Reponse r = lancer(stmt, params, par_ligne);
  mysql_stmt_close(stmt);
  return r;
}

MYSQL_STMT* RequetesMysql::preparee(MYSQL* db, std::string_view sql, Reponse* refus) {
  std::string cle(sql);
  auto it = cache_.find(cle);
  if (it != cache_.end()) return it->second;
  MYSQL_STMT* stmt = preparer(db, sql, refus);
  if (stmt) cache_.emplace(std::move(cle), stmt);
  return stmt;
}

Reponse RequetesMysql::executer(MYSQL* db, std::string_view sql, std::span<const Valeur> params,
                                const ParLigne* par_ligne) {
  if (!db) return echec("Pas de connexion à la base de données.");
  Reponse refus;
  MYSQL_STMT* stmt = preparee(db, sql, &refus);
  if (!stmt) return refus;
  return lancer(stmt, params, par_ligne);
}

void RequetesMysql::vider() {
  for (auto& [sql, stmt] : cache_) mysql_stmt_close(stmt);
  cache_.clear();
}

}  // namespace arbrix
