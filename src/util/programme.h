#ifndef ARBRIX_UTIL_PROGRAMME_H_
#define ARBRIX_UTIL_PROGRAMME_H_

#include <string>

namespace arbrix {

// The folder of the running program, with a final "/"; empty when it cannot
// be found.
std::string dossier_du_programme();

// The folder, with a final "/", that holds the programs' forms and images
// (found by the logo, a-logo.png), looked for from the folder of a program:
// that folder itself (the build tree, where they are copied beside the
// programs), then the data folder of an installed prefix seen from bin/, then
// seen from the helpers' folder. When none holds them, the program's folder,
// so that what is missing is named there; empty when `dossier_programme` is.
std::string dossier_des_donnees(const std::string& dossier_programme);
// The same for the running program (computed once).
std::string dossier_des_donnees();

// The path of a helper program such as arbrix_suppr, seen from the folder of
// a program: beside it (the build tree), else in the helpers' folder of an
// installed prefix. When neither exists, the path beside the program.
std::string chemin_auxiliaire(const std::string& dossier_programme, const std::string& nom);
std::string chemin_auxiliaire(const std::string& nom);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_PROGRAMME_H_
