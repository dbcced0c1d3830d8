// The letters underlined in texts built at run time: one each, none twice,
// none already taken, the initials of words first.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QStringList>

#include "gui/lettres_soulignees.h"

namespace arbrix {
namespace {

struct CasLettres {
  const char* nom;
  QStringList libelles;
  QList<QKeySequence> prises;
  QStringList attendus;
};

QKeySequence alt(Qt::Key touche) { return QKeySequence(Qt::ALT | touche); }

TEST(LettresSoulignees, UneLettreParTexte) {
  const CasLettres cas[] = {
      {"l'initiale d'un mot long d'abord", {"la maison"}, {}, {"la &maison"}},
      {"une lettre donnée reste à son texte", {"Mère", "Maison mère"}, {}, {"&Mère", "M&aison mère"}},
      {"une initiale prise : la suivante", {"Mère de la famille"}, {alt(Qt::Key_M)}, {"Mère de la &famille"}},
      {"jamais une lettre accentuée", {"École"}, {alt(Qt::Key_C)}, {"Éc&ole"}},
      // Taken in order, "ab" would hold the only letter of "a".
      {"le premier texte cède sa lettre", {"ab", "a"}, {}, {"a&b", "&a"}},
      {"plus de lettre : pas de lettre", {"a", "a"}, {}, {"&a", "a"}},
      {"une esperluette reste visible", {"Noir & blanc"}, {}, {"&Noir && blanc"}},
  };
  for (const CasLettres& c : cas) {
    EXPECT_EQ(souligner_lettres(c.libelles, c.prises), c.attendus) << c.nom;
  }
}

}  // namespace
}  // namespace arbrix
