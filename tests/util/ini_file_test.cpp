#include "util/ini_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace arbrix {
namespace {

namespace fs = std::filesystem;

// The file the set-up wizard writes for SQLite, once start-up has added its
// version.
const std::string kExemple =
    "[Database]\r\n"
    "type = Sqlite\r\n"
    "\r\n"
    "[Sqlite]\r\n"
    "dbfile = C:\\Users\\utilisateur\\Arbrix\\Sqlite\\genealogie.db\r\n"
    "\r\n"
    "[mySql]\r\n"
    "host = \r\n"
    "database = \r\n"
    "user = \r\n"
    "password = \r\n"
    "\r\n"
    "[pdf]\r\n"
    "path = C:\\Users\\utilisateur\\Arbrix\\Pdf\\\r\n"
    "\r\n"
    "[Version]\r\n"
    "version = 0.914\r\n"
    "\r\n";

IniFile exemple() {
  IniFile ini;
  ini.fixer("Database", "type", "Sqlite");
  ini.fixer("Sqlite", "dbfile", "C:\\Users\\utilisateur\\Arbrix\\Sqlite\\genealogie.db");
  for (const char* cle : {"host", "database", "user", "password"}) ini.fixer("mySql", cle, "");
  ini.fixer("pdf", "path", "C:\\Users\\utilisateur\\Arbrix\\Pdf\\");
  ini.fixer("Version", "version", "0.913");
  ini.fixer("Version", "version", "0.914");
  return ini;
}

std::string contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class IniSurDisque : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "ini_XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    dossier_ = modele;
    chemin_ = dossier_ + "/arbrix.ini";
  }
  void TearDown() override { fs::remove_all(dossier_); }
  std::string dossier_, chemin_;
};

TEST(IniFile, WritesTheExampleByteForByte) {
  EXPECT_EQ(exemple().en_texte(), kExemple);
}

TEST(IniFile, ReadingTheExampleGivesItBackUnchanged) {
  IniFile lu = IniFile::depuis_texte(kExemple);
  EXPECT_EQ(lu.en_texte(), kExemple);
  EXPECT_EQ(lu.valeur("mySql", "password"), "");
  EXPECT_EQ(lu.valeur("Sqlite", "dbfile"), "C:\\Users\\utilisateur\\Arbrix\\Sqlite\\genealogie.db");
}

TEST(IniFile, ReadingRules) {
  const std::string texte =
      "# comment\n"
      "; other comment\n"
      "orphan = before any section\n"
      "[pdf]\n"
      "  Path   :   /home/ana/Arbrix/Pdf/  \n"
      "no separator here\n"
      "[Database]\r\n"
      "TYPE=mySql\r\n"
      "\n"
      "[database]\n"
      "type = Sqlite\n"
      "[mySql]\n"
      "password = a=b:c%d\n";
  IniFile ini = IniFile::depuis_texte(texte);
  EXPECT_EQ(ini.valeur("pdf", "path"), "/home/ana/Arbrix/Pdf/");
  EXPECT_EQ(ini.valeur("pdf", "PATH"), "/home/ana/Arbrix/Pdf/");
  EXPECT_EQ(ini.valeur("Database", "type"), "mySql");
  EXPECT_EQ(ini.valeur("database", "type"), "Sqlite");  // sections keep their case
  EXPECT_FALSE(ini.a_section("DATABASE"));
  EXPECT_EQ(ini.valeur("mySql", "password"), "a=b:c%d");
  EXPECT_EQ(ini.valeur("pdf", "orphan"), std::nullopt);
  EXPECT_EQ(ini.valeur("pdf", "no separator here"), std::nullopt);
  EXPECT_EQ(ini.valeur("Version", "version"), std::nullopt);
  // Keys are written in lower case.
  EXPECT_EQ(ini.en_texte().substr(0, 37), "[pdf]\r\npath = /home/ana/Arbrix/Pdf/\r\n");
}

TEST(IniFile, LineBreakInAValueCannotAddAKey) {
  IniFile ini;
  ini.fixer("mySql", "password", "secret\r\n[Database]\ntype = mySql");
  IniFile relu = IniFile::depuis_texte(ini.en_texte());
  EXPECT_FALSE(relu.a_section("Database"));
  EXPECT_EQ(relu.valeur("mySql", "password"), "secret  [Database] type = mySql");
}

TEST(IniFile, ByteOrderMarkIsIgnored) {
  IniFile ini = IniFile::depuis_texte("\xEF\xBB\xBF[Database]\r\ntype = Sqlite\r\n");
  EXPECT_EQ(ini.valeur("Database", "type"), "Sqlite");
}

TEST(IniFile, FixerKeepsOrderAndAddsAtTheEnd) {
  IniFile ini = IniFile::depuis_texte("[a]\nx = 1\ny = 2\n[b]\nz = 3\n");
  ini.fixer("a", "X", "10");
  ini.fixer("a", "New", "4");
  ini.fixer("c", "w", "5");
  EXPECT_EQ(ini.en_texte(),
            "[a]\r\nx = 10\r\ny = 2\r\nnew = 4\r\n\r\n[b]\r\nz = 3\r\n\r\n[c]\r\nw = 5\r\n\r\n");
}

TEST(IniFile, Windows1252OnDiskUtf8InMemory) {
  IniFile ini;
  ini.fixer("pdf", "path", "/home/h\u00E9l\u00E8ne/\u0152uvres/");
  EXPECT_EQ(ini.en_texte(), "[pdf]\r\npath = /home/h\xE9l\xE8ne/\x8Cuvres/\r\n\r\n");
  IniFile lu = IniFile::depuis_texte("[pdf]\r\npath = /home/h\xE9l\xE8ne/\x8Cuvres/\r\n");
  EXPECT_EQ(lu.valeur("pdf", "path"), "/home/h\u00E9l\u00E8ne/\u0152uvres/");
}

TEST(IniFile, ValueOutsideWindows1252IsWrittenInUtf8AndReadBack) {
  IniFile ini;
  ini.fixer("Sqlite", "dbfile", "/home/\u0141ukasz/Arbrix/Sqlite/genealogie.db");
  ini.fixer("pdf", "path", "/home/\u00E9/");
  std::string octets = ini.en_texte();
  EXPECT_NE(octets.find("\u0141ukasz"), std::string::npos);
  IniFile lu = IniFile::depuis_texte(octets);
  EXPECT_EQ(lu.valeur("Sqlite", "dbfile"), "/home/\u0141ukasz/Arbrix/Sqlite/genealogie.db");
  EXPECT_EQ(lu.valeur("pdf", "path"), "/home/\u00E9/");
}

const std::string kMarqueUtf8 = "\xEF\xBB\xBF";

// Each value goes to the file in Windows-1252 when it fits, else the whole file
// in UTF-8 behind the byte-order mark; either way it reads back unchanged.
TEST(IniFile, EncodingOfTheFileRoundTrips) {
  struct {
    const char* valeur;
    std::string octets;  // of the value in the file
    bool utf8;           // whole file in UTF-8 with the mark
  } table[] = {
      // Windows-1252 bytes that happen to be valid UTF-8 too (C3 A9 is "é" there).
      {"Donn\u00C3\u00A9es", "Donn\xC3\xA9" "es", false},
      {"Donn\u00E9es", "Donn\xE9" "es", false},
      {"\u20AC \u0152 \u017D \u0178", "\x80 \x8C \x8E \x9F", false},
      {"C:\\Users\\ana\\Arbrix\\", "C:\\Users\\ana\\Arbrix\\", false},
      // Outside Windows-1252: nothing is transliterated.
      {"/home/ana/\u65E5\u672C\u8A9E/", "/home/ana/\u65E5\u672C\u8A9E/", true},  // 日本語
      {"/home/\u0141ukasz/Pdf/", "/home/\u0141ukasz/Pdf/", true},
      {"/home/He\u0301le\u0300ne/", "/home/He\u0301le\u0300ne/", true},  // accents not composed
  };
  for (const auto& c : table) {
    IniFile ini;
    ini.fixer("pdf", "path", c.valeur);
    const std::string octets = ini.en_texte();
    EXPECT_EQ(octets, (c.utf8 ? kMarqueUtf8 : "") + "[pdf]\r\npath = " + c.octets + "\r\n\r\n")
        << c.valeur;
    EXPECT_EQ(IniFile::depuis_texte(octets).valeur("pdf", "path"), c.valeur) << c.valeur;
  }
}

// Only the byte-order mark makes a file UTF-8, whatever its bytes look like.
TEST(IniFile, ReadsUtf8OnlyAfterTheByteOrderMark) {
  struct {
    std::string octets;
    const char* valeur;
  } table[] = {
      {kMarqueUtf8 + "[pdf]\r\npath = /home/h\xC3\xA9l\xC3\xA8ne/\r\n", "/home/h\u00E9l\u00E8ne/"},
      {kMarqueUtf8 + "[pdf]\npath = /\xE6\x97\xA5\xE6\x9C\xAC/\n", "/\u65E5\u672C/"},
      {kMarqueUtf8 + "[pdf]\npath = a\xE9" "b\n", "a\uFFFD" "b"},  // not UTF-8 after all
      {"[pdf]\r\npath = /home/h\xE9l\xE8ne/\r\n", "/home/h\u00E9l\u00E8ne/"},
      // Valid UTF-8 without the mark: Windows-1252 all the same.
      {"[pdf]\r\npath = Donn\xC3\xA9" "es\r\n", "Donn\u00C3\u00A9" "es"},
      {"[pdf]\npath = /\xC5\x81ukasz/\n", "/\u00C5\u0081ukasz/"},
      // The mark counts at the start of the file only.
      {"[pdf]\npath = " + kMarqueUtf8 + "\n", "\u00EF\u00BB\u00BF"},
  };
  for (const auto& c : table) {
    EXPECT_EQ(IniFile::depuis_texte(c.octets).valeur("pdf", "path"), c.valeur) << c.octets;
  }
}

TEST_F(IniSurDisque, AFolderOutsideWindows1252SurvivesTheDisk) {
  IniFile ini = exemple();
  // 山田/アルブリクス
  const std::string dossier = "/home/\u5C71\u7530/\u30A2\u30EB\u30D6\u30EA\u30AF\u30B9/Pdf/";
  ini.fixer("pdf", "path", dossier);
  ASSERT_TRUE(ini.ecrire(chemin_).ok());
  const std::string octets = contenu(chemin_);
  EXPECT_EQ(octets.substr(0, 3), kMarqueUtf8);
  EXPECT_NE(octets.find("path = " + dossier + "\r\n"), std::string::npos);
  const IniFile relu = IniFile::lire(chemin_);
  EXPECT_EQ(relu.valeur("pdf", "path"), dossier);
  EXPECT_EQ(relu.valeur("Sqlite", "dbfile"), exemple().valeur("Sqlite", "dbfile"));
  EXPECT_EQ(relu.en_texte(), octets);
}

TEST_F(IniSurDisque, WrittenWithMode0600AndReadBack) {
  std::ofstream(chemin_) << "old";
  fs::permissions(chemin_, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(exemple().ecrire(chemin_).ok());
  EXPECT_EQ(contenu(chemin_), kExemple);
  struct stat st;
  ASSERT_EQ(::stat(chemin_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(IniFile::lire(chemin_).en_texte(), kExemple);
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 1)
      << "no temporary file left";
}

TEST_F(IniSurDisque, FailuresAreReturnedNotThrown) {
  Statut erreur = exemple().ecrire(dossier_ + "/missing/arbrix.ini");
  EXPECT_FALSE(erreur.ok());
  EXPECT_NE(erreur.message(), "");
  EXPECT_FALSE(fs::exists(dossier_ + "/missing"));
  EXPECT_TRUE(IniFile::lire(dossier_ + "/missing/arbrix.ini").sections().empty());
}

}  // namespace
}  // namespace arbrix
