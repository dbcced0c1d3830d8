#include "util/forme_imprimable.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace arbrix {
namespace {

TEST(FormeImprimable, LatinGrecCyrilliqueTelsQuelsLesAutresEcrituresTranslitterees) {
  struct {
    const char* texte;
    const char* imprimable;
  } table[] = {
      {"Jean Dupont (#12) - dn: 17/02/1890", "Jean Dupont (#12) - dn: 17/02/1890"},
      {"Łódź, Œillet, Müller, Straße", "Łódź, Œillet, Müller, Straße"},
      {"Мальцев Щукина", "Мальцев Щукина"},
      {"Ελένη Παπαδοπούλου", "Ελένη Παπαδοπούλου"},
      {"Ame\u0301lie", "Amélie"},  // composed
      {"山田 太郎", "shān tián tài láng"},
      {"ヤマダ", "yamada"},
      {"김민준", "gimminjun"},
      {"Jean 山田 (#3)", "Jean shān tián (#3)"},  // the Latin text around it stays
      {"דוד", "dwd"},
      {"a\xFF" "b", "a\uFFFDb"},
      {"", ""},
  };
  for (const auto& c : table) EXPECT_EQ(forme_imprimable(c.texte), c.imprimable) << c.texte;
}

TEST(FormeImprimable, LaMemeFormeDansChaqueFil) {
  std::vector<std::string> lus(4);
  std::vector<std::thread> fils;
  for (std::string& lu : lus) {
    fils.emplace_back([&lu] {
      for (int i = 0; i < 50; ++i) lu = forme_imprimable("山田 Мальцев");
    });
  }
  for (std::thread& f : fils) f.join();
  for (const std::string& lu : lus) EXPECT_EQ(lu, "shān tián Мальцев");
}

}  // namespace
}  // namespace arbrix
