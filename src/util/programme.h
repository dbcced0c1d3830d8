#ifndef ARBRIX_UTIL_PROGRAMME_H_
#define ARBRIX_UTIL_PROGRAMME_H_

#include <string>

namespace arbrix {

// The folder of the running program, with a final "/", where its images
// (the logo of the lists) lie; empty when it cannot be found.
std::string dossier_du_programme();

}  // namespace arbrix

#endif  // ARBRIX_UTIL_PROGRAMME_H_
