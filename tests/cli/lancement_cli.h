#ifndef ARBRIX_TESTS_CLI_LANCEMENT_CLI_H_
#define ARBRIX_TESTS_CLI_LANCEMENT_CLI_H_

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "dossier_temporaire.h"

namespace arbrix::test {

// What one run of a shell command line gave.
struct Sortie {
  int statut = -1;
  std::string out, err;
};

// arbrix-cli run as a program, in a temporary folder that is its HOME, with
// its own configuration file there.
class LancementCli : public testing::Test {
 protected:
  std::string ini() const { return dossier_ / "config/arbrix.ini"; }

  // arbrix-cli with --config, for a shell command line.
  std::string cli() const { return "'" ARBRIX_CLI "' --config '" + ini() + "'"; }

  // Runs a shell command line with HOME in the test's folder.
  Sortie shell(const std::string& ligne) {
    const std::string commande = "export HOME='" + dossier_.chemin() + "'; { " + ligne + "; } >'" +
                                 (dossier_ / "out") + "' 2>'" + (dossier_ / "err") + "' </dev/null";
    const int brut = std::system(commande.c_str());
    Sortie s;
    s.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    s.out = lire(dossier_ / "out");
    s.err = lire(dossier_ / "err");
    return s;
  }
  // Runs arbrix-cli with --config and the given arguments (already quoted).
  Sortie lancer(const std::string& arguments, const std::string& env = "") {
    return shell(env + " " + cli() + " " + arguments);
  }
  // A new SQLite store in base/, the PDF folder pdf/.
  Sortie init() { return lancer("init --sqlite '" + (dossier_ / "base") + "' --pdf '" + (dossier_ / "pdf") + "'"); }

  DossierTest dossier_;
};

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_CLI_LANCEMENT_CLI_H_
