#ifndef ARBRIX_TESTS_GUI_PERSONNES_GUI_H_
#define ARBRIX_TESTS_GUI_PERSONNES_GUI_H_

#include <QCoreApplication>
#include <QEvent>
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

  // Runs the deletions a closed window asked for: the window's, then its
  // object's.
  static void vider_suppressions() {
    for (int i = 0; i < 2; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace arbrix

#endif  // ARBRIX_TESTS_GUI_PERSONNES_GUI_H_
