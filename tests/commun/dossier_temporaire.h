#ifndef ARBRIX_TESTS_COMMUN_DOSSIER_TEMPORAIRE_H_
#define ARBRIX_TESTS_COMMUN_DOSSIER_TEMPORAIRE_H_

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace arbrix::test {

// A temporary folder for one test, removed at the end.
class DossierTest {
 public:
  DossierTest() {
    std::string modele = (std::filesystem::temp_directory_path() / "arbrix-test.XXXXXX").string();
    chemin_ = mkdtemp(modele.data()) ? modele : "";
  }
  ~DossierTest() {
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
  }
  DossierTest(const DossierTest&) = delete;
  DossierTest& operator=(const DossierTest&) = delete;

  const std::string& chemin() const { return chemin_; }
  std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }

 private:
  std::string chemin_;
};

inline std::string lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every file of a folder (hidden ones too) by name, with its content.
inline std::map<std::string, std::string> contenus_dossier(const std::string& dossier) {
  std::map<std::string, std::string> contenus;
  for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
    contenus[entree.path().filename().string()] = lire(entree.path().string());
  }
  return contenus;
}

// How many times `motif` stands in `texte`.
inline std::size_t occurrences(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (auto p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

// The CR LF line ends of a file's bytes.
inline std::size_t fins_de_ligne(const std::string& octets) { return occurrences(octets, "\r\n"); }

inline void ecrire(const std::string& chemin, const std::string& texte) {
  std::ofstream(chemin, std::ios::binary) << texte;
}

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_COMMUN_DOSSIER_TEMPORAIRE_H_
