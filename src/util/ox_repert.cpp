#include "util/ox_repert.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace arbrix {

namespace {

constexpr std::string_view kVide = "!!!Vide!!!";

bool existe(const std::string& chemin) {
  struct stat st;
  return ::stat(chemin.c_str(), &st) == 0;
}

// A level made by another process between the test and the creation counts
// as made.
bool creer_niveau(const std::string& chemin) {
  return ::mkdir(chemin.c_str(), 0777) == 0 || errno == EEXIST;
}

}  // namespace

ResultatRep cree_rep(std::string_view rep) {
  std::string chemin(rep);
  for (char& c : chemin) {
    if (c == '\\') c = '/';
  }
  while (!chemin.empty() && chemin.back() == '/') chemin.pop_back();

  ResultatRep r;
  std::string_view reste(chemin);
  if (!reste.empty() && reste.front() == '/') {
    r.chemin.push_back('/');
    reste.remove_prefix(1);
  }
  while (true) {
    size_t fin = reste.find('/');
    std::string_view niveau = reste.substr(0, fin);
    if (niveau.empty()) {
      r.chemin += kVide;
      r.statut = 0;
      return r;
    }
    r.chemin += niveau;
    // Tested without its final "/": a file of that name counts as present,
    // and the level below it is the one that fails.
    if (!existe(r.chemin) && !creer_niveau(r.chemin)) {
      r.chemin += '/';
      r.statut = 0;
      return r;
    }
    r.chemin += '/';
    if (fin == std::string_view::npos) break;
    reste.remove_prefix(fin + 1);
  }
  r.statut = 1;
  return r;
}

}  // namespace arbrix
