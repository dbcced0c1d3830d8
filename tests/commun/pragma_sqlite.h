#ifndef ARBRIX_TESTS_COMMUN_PRAGMA_SQLITE_H_
#define ARBRIX_TESTS_COMMUN_PRAGMA_SQLITE_H_

#include <sqlite3.h>

namespace arbrix::test {

// Runs one PRAGMA on every SQLite connection opened while it lives: the way
// to put a limit on the connection that an Sql object opens for itself.
class PragmaPourToutesLesConnexions {
 public:
  explicit PragmaPourToutesLesConnexions(const char* pragma) {
    pragma_ = pragma;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&appliquer));
  }
  ~PragmaPourToutesLesConnexions() { sqlite3_reset_auto_extension(); }

 private:
  static int appliquer(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_exec(db, pragma_, nullptr, nullptr, nullptr);
    return SQLITE_OK;
  }
  static inline const char* pragma_ = nullptr;
};

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_COMMUN_PRAGMA_SQLITE_H_
