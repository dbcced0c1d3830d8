#ifndef ARBRIX_TESTS_GUI_PERSONNES_GUI_H_
#define ARBRIX_TESTS_GUI_PERSONNES_GUI_H_

#include <QCoreApplication>
#include <QEvent>
#include <fstream>
#include <sstream>
#include <string>

#include "app/preparation_import.h"
#include "environnement.h"
#include "import/importer.h"

namespace arbrix {

// The windows that show persons, over a store holding an imported file.
class PersonnesGui : public EnvironnementGui {
 protected:
  // Imports a file into a new dataset made active; gives its number.
  Id importer_actif(const std::string& chemin) {
    auto c = connexion();
    const Resultat<Id> id = creer_jeu_import(*c, "Essai", true);
    EXPECT_TRUE(id.ok());
    c->db_close();
    std::ostringstream console;
    SuiviImport suivi;
    suivi.console = &console;
    const ResultatImport r = importer(prm(), *id, chemin, suivi);
    EXPECT_TRUE(r.statut.ok()) << console.str();
    return *id;
  }

  // A GEDCOM file of `personnes` persons, each born on a date, in the home
  // folder: long enough work for a stop to come before its end.
  std::string grand_fichier(int personnes) const {
    const std::string chemin = maison_ + "/grand.ged";
    std::ofstream f(chemin, std::ios::binary);
    f << "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= personnes; ++i) {
      f << "0 @I" << i << "@ INDI\n1 NAME Jean /Martin" << i % 97 << "/\n1 SEX M\n1 BIRT\n2 DATE ABT 18"
        << 10 + i % 80 << "\n";
    }
    f << "0 TRLR\n";
    return chemin;
  }

  // Runs the deletions a closed window asked for: the window's, then its
  // object's.
  static void vider_suppressions() {
    for (int i = 0; i < 2; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace arbrix

#endif  // ARBRIX_TESTS_GUI_PERSONNES_GUI_H_
