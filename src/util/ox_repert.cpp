#include "util/ox_repert.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace arbrix {

namespace {

bool existe(const std::string& chemin) {
  struct stat st;
  return ::stat(chemin.c_str(), &st) == 0;
}

// A level made by another process between the test and the creation counts
// as made.
bool creer_niveau(const std::string& chemin) {
  return ::mkdir(chemin.c_str(), 0777) == 0 || errno == EEXIST;
}

std::string separateurs_unix(std::string_view rep) {
  std::string chemin(rep);
  for (char& c : chemin) {
    if (c == '\\') c = '/';
  }
  while (!chemin.empty() && chemin.back() == '/') chemin.pop_back();
  return chemin;
}

}  // namespace

Resultat<std::string> cree_rep(std::string_view rep) {
  const std::string chemin = separateurs_unix(rep);
  std::string fait;
  std::string_view reste(chemin);
  if (!reste.empty() && reste.front() == '/') {
    fait.push_back('/');
    reste.remove_prefix(1);
  }
  while (true) {
    size_t fin = reste.find('/');
    std::string_view niveau = reste.substr(0, fin);
    if (niveau.empty()) return Statut::saisie(fait + std::string(kNiveauVide));
    fait += niveau;
    // Tested without its final "/": a file of that name counts as present,
    // and the level below it is the one that fails.
    if (!existe(fait) && !creer_niveau(fait)) {
      const int erreur = errno;
      return Statut::fichier(fait + '/').avec_numero(erreur);
    }
    fait += '/';
    if (fin == std::string_view::npos) break;
    reste.remove_prefix(fin + 1);
  }
  return fait;
}

}  // namespace arbrix
