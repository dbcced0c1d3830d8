#include "storage/etat_jeu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arbrix {
namespace {

using Issue = EtatJeu::Issue;

// The column raison of bdd_etat: what is written, and what is read back,
// by issue. The refus is found by the layout the issue gives the text, never
// by its words.
TEST(EtatJeuStocke, RaisonEtRefusParIssue) {
  struct Cas {
    EtatJeu etat;
    std::string stocke;
  };
  const std::vector<Cas> cas = {
      {{Issue::Arrete, 4, "tag GEDCOM non pris en charge ! --> @P1@", ""},
       "tag GEDCOM non pris en charge ! --> @P1@"},
      {{Issue::Arrete, 6, "tag GEDCOM non pris en charge ! --> @X1@",
        "la base de données a refusé 1 individu(s) sur 2"},
       "tag GEDCOM non pris en charge ! --> @X1@\nla base de données a refusé 1 individu(s) sur 2"},
      {{Issue::Arrete, 0, "impossible de lire le fichier /tmp/x.ged", "3 lien(s) perdus"},
       "impossible de lire le fichier /tmp/x.ged\n3 lien(s) perdus"},
      {{Issue::Interrompu, 53, "", ""}, ""},
      {{Issue::Interrompu, 53, "", "la base de données a refusé 2 lieu(x)"},
       "\nla base de données a refusé 2 lieu(x)"},
      {{Issue::Incomplet, 0, "la base de données a refusé 1 ligne(s) sur 9", ""},
       "la base de données a refusé 1 ligne(s) sur 9"},
      {{Issue::Complet, 0, "", ""}, ""},
      {{Issue::EnCours, 0, "", ""}, ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(raison_stockee(c.etat), c.stocke) << c.stocke;
    EXPECT_EQ(etat_stocke(c.etat.issue, c.etat.ligne, c.stocke), c.etat) << c.stocke;
  }
}

// A raison of several lines is stored on one, so that the refus after it is
// still told apart; an Incomplet's raison keeps its line breaks.
TEST(EtatJeuStocke, RaisonSurPlusieursLignes) {
  const EtatJeu arrete{Issue::Arrete, 0, "fichier\nillisible", "la base de données a refusé 1 lieu(x)"};
  EXPECT_EQ(raison_stockee(arrete), "fichier illisible\nla base de données a refusé 1 lieu(x)");
  EXPECT_EQ(etat_stocke(Issue::Arrete, 0, raison_stockee(arrete)),
            (EtatJeu{Issue::Arrete, 0, "fichier illisible", "la base de données a refusé 1 lieu(x)"}));
  const EtatJeu incomplet{Issue::Incomplet, 0, "deux\nlignes", ""};
  EXPECT_EQ(etat_stocke(Issue::Incomplet, 0, raison_stockee(incomplet)), incomplet);
}

}  // namespace
}  // namespace arbrix
