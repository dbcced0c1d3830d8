#ifndef ARBRIX_TESTS_COMMUN_ARCHIVE_ZIP_H_
#define ARBRIX_TESTS_COMMUN_ARCHIVE_ZIP_H_

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace arbrix::test {

// Writes a zip archive at `chemin` holding `entrees` (name, bytes),
// compressed as zip programs do. False when libzip fails.
inline bool ecrire_zip(const std::string& chemin,
                       const std::vector<std::pair<std::string, std::string>>& entrees) {
  int erreur = 0;
  zip_t* archive = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  if (!archive) return false;
  for (const auto& [nom, octets] : entrees) {
    zip_source_t* source = zip_source_buffer(archive, octets.data(), octets.size(), 0);
    if (!source || zip_file_add(archive, nom.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_COMMUN_ARCHIVE_ZIP_H_
