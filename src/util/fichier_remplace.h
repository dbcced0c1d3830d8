#ifndef ARBRIX_UTIL_FICHIER_REMPLACE_H_
#define ARBRIX_UTIL_FICHIER_REMPLACE_H_

#include <sys/types.h>

#include <string>
#include <string_view>

#include "util/statut.h"

namespace arbrix {

// Makes `octets` the whole content of the file `chemin`, created or replaced,
// with the permissions `mode` less the process's umask. Either the new content
// is complete under that name, or the call fails and the name holds what it
// held before (or nothing): a full disk or a folder that cannot be written
// leaves no part of the new content anywhere. The failure's message names the
// file and gives the system's reason on a second line.
Statut remplacer_fichier(const std::string& chemin, std::string_view octets, mode_t mode);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_FICHIER_REMPLACE_H_
