#include "app/essai_mysql.h"

#include <mysql.h>

#include <algorithm>
#include <cctype>

namespace arbrix {

namespace {

struct Serveur {
  std::string nom;
  unsigned port = 0;  // 0: the library's default
};

Serveur decouper_host(const std::string& host) {
  const auto deux_points = host.rfind(':');
  if (deux_points == std::string::npos || deux_points + 1 == host.size()) return {host, 0};
  const std::string port = host.substr(deux_points + 1);
  if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
      })) {
    return {host, 0};
  }
  return {host.substr(0, deux_points), static_cast<unsigned>(std::stoul(port))};
}

}  // namespace

bool essai_connexion_mysql(const std::string& host, const std::string& user,
                           const std::string& password) {
  MYSQL* mysql = mysql_init(nullptr);
  if (mysql == nullptr) return false;
  const unsigned delai = 5;
  mysql_options(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &delai);
  const Serveur serveur = decouper_host(host);
  const bool ok = mysql_real_connect(mysql, serveur.nom.c_str(), user.c_str(), password.c_str(),
                                     nullptr, serveur.port, nullptr, 0) != nullptr;
  mysql_close(mysql);
  return ok;
}

}  // namespace arbrix
