// The SQLite store under pressure: a full disk, a read-only connection, a
// lock held beyond the wait, and an import beside another connection.
#include <gmock/gmock.h>

#include <chrono>
#include <regex>
#include <thread>

#include "magasin_test.h"
#include "storage/connexion_sqlite.h"
#include "storage/sql_sqlite.h"

namespace arbrix::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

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

class RobustesseSqlite : public testing::Test {
 protected:
  void SetUp() override {
    SqlSqlite creation;
    ASSERT_EQ(creation.db_init(magasin_.prm()), "ok");
  }
  size_t lignes_gedcom() { return magasin_.lignes("SELECT ligne FROM gedcom").size(); }

  MagasinTest magasin_{Dialecte::Sqlite};
};

// Counts the occurrences of `motif` in `texte`.
size_t occurrences(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t pos = texte.find(motif); pos != std::string::npos; pos = texte.find(motif, pos + 1)) {
    ++n;
  }
  return n;
}

// The rows that the console reports lost with a rolled-back import transaction.
long lignes_perdues(const std::string& sortie) {
  static const std::regex perte("annulée : ([0-9]+) ligne\\(s\\)");
  long total = 0;
  for (std::sregex_iterator it(sortie.begin(), sortie.end(), perte), fin; it != fin; ++it) {
    total += std::stol((*it)[1].str());
  }
  return total;
}

// A disk that fills during an import makes SQLite roll back the whole open
// transaction: the lines written since the last commit are lost with the one
// refused, and the console says how many. Every line is kept, refused, or
// counted lost: none disappears in silence.
TEST_F(RobustesseSqlite, DisquePleinPendantUnImportRienNeSePerdEnSilence) {
  const long pages = entier_de(magasin_.lignes("PRAGMA page_count").at(0)[0]).value_or(0);
  SqlSqlite sql;
  {
    const std::string limite = "PRAGMA max_page_count = " + std::to_string(pages + 2);
    PragmaPourToutesLesConnexions pragma(limite.c_str());
    ASSERT_EQ(sql.db_init(magasin_.prm()), "ok");
  }
  constexpr Id kLignes = 40;
  sql.mode_import(true);
  testing::internal::CaptureStdout();
  for (Id n = 1; n <= kLignes; ++n) sql.sauver_gedcom(1, n, std::string(1000, 'x'));
  sql.mode_import(false);
  const std::string sortie = testing::internal::GetCapturedStdout();

  const size_t refusees =
      occurrences(sortie, "Problème lors de l'insertion dans la table 'gedcom'\n");
  EXPECT_GT(refusees, 0u);
  EXPECT_EQ(occurrences(sortie, "\n"), refusees * 3) << sortie;  // message, error, loss
  const size_t gardees = lignes_gedcom();
  EXPECT_GT(gardees, 0u);
  EXPECT_EQ(gardees + refusees + lignes_perdues(sortie), static_cast<size_t>(kLignes)) << sortie;
}

}  // namespace
}  // namespace arbrix::test
