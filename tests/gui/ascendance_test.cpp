// The ancestry lists window: its choices, the persons chosen through the
// search dialog, the creation on its background task.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "desktop_enregistreur.h"
#include "gui/annonce_jeu_window.h"
#include "gui/arbrix_ascendance_window.h"
#include "pragma_sqlite.h"
#include "personnes_gui.h"

namespace arbrix {
namespace {

class AscendanceFenetre : public PersonnesGui {
 protected:
  void SetUp() override {
    PersonnesGui::SetUp();
    ecrire_config();
    importer_actif(std::string(ARBRIX_FIXTURES) + "/personnes.ged");
  }

  ArbrixAscendance* ouvrir() {
    auto* a = new ArbrixAscendance(nullptr, prm(), maison_ + "/", desktop_);
    a->fenetre()->show();
    return a;
  }

  // Chooses person `numero` (empty: cancels) in the search dialog that
  // `action` opens.
  void choisir(ArbrixAscendance* a, void (ArbrixAscendance::*action)(), const QString& numero) {
    QTimer::singleShot(0, [a, numero] {
      auto* dialogue = a->fenetre()->findChild<QDialog*>("recherche");
      ASSERT_NE(dialogue, nullptr);
      if (numero.isEmpty()) {
        dialogue->findChild<QPushButton*>("bt_abandon")->click();
        return;
      }
      dialogue->findChild<QLineEdit*>("ent_num")->setText(numero);
      dialogue->findChild<QPushButton*>("bt_rechercher")->click();
      dialogue->findChild<QPushButton*>("bt_selectionner")->click();
    });
    (a->*action)();
    vider_suppressions();
  }

  QString etiquette(ArbrixAscendance* a, const char* nom) { return a->form().objet<QLabel>(nom)->text(); }

  DesktopEnregistreur desktop_;
};

TEST_F(AscendanceFenetre, ALOuvertureEtSelonLeType) {
  QPointer<ArbrixAscendance> a = ouvrir();
  EXPECT_EQ(a->form().variable("v_rb"), "plus_eloi");
  EXPECT_FALSE(a->form().objet<QWidget>("frame_anc")->isVisible());
  auto* ent_plus = a->form().objet<QLineEdit>("ent_plus");
  EXPECT_EQ(ent_plus->text(), "1");

  struct Cas {
    const char* saisie;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"12", "1"}, Cas{"0", "1"}, Cas{"x", "1"}, Cas{"", "1"}, Cas{"7", "7"}, Cas{"95", "9"}}) {
    ent_plus->setText(c.saisie);
    a->form().objet<QAbstractButton>("rb_ancien")->click();
    EXPECT_EQ(ent_plus->text(), c.attendu) << c.saisie;
  }
  a->form().objet<QAbstractButton>("rb_ancetre")->click();
  EXPECT_TRUE(a->form().objet<QWidget>("frame_anc")->isVisible());
  a->form().objet<QAbstractButton>("rb_agnat")->click();
  EXPECT_FALSE(a->form().objet<QWidget>("frame_anc")->isVisible());
  a->stop();
  vider_suppressions();
  EXPECT_TRUE(a.isNull());
}

TEST_F(AscendanceFenetre, ChoixDesPersonnesEtMessages) {
  QPointer<ArbrixAscendance> a = ouvrir();
  a->creer();
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].titre, "Oooops...");
  EXPECT_EQ(desktop_.messages[0].texte, "Vous devez préciser la personne de référence !");

  choisir(a, &ArbrixAscendance::rech_pref, "7");
  EXPECT_EQ(a->choix().id_pref, 7);
  EXPECT_EQ(etiquette(a, "lbl_peref"), "Dupont, Jean");
  a->form().objet<QAbstractButton>("rb_ancetre")->click();
  a->creer();
  ASSERT_EQ(desktop_.messages.size(), 2u);
  EXPECT_EQ(desktop_.messages[1].texte, "Vous devez préciser l'ancêtre à relier à la personne de référence !");

  choisir(a, &ArbrixAscendance::rech_anc, "20");
  EXPECT_EQ(a->choix().id_anc, 20);
  EXPECT_EQ(etiquette(a, "lbl_anc"), "Dupont, Pierre");
  // Cancelling the search clears an earlier choice.
  choisir(a, &ArbrixAscendance::rech_anc, "");
  EXPECT_EQ(a->choix().id_anc, 0);
  EXPECT_EQ(etiquette(a, "lbl_anc"), "");
  EXPECT_TRUE(desktop_.fichiers_ouverts.empty());
  a->stop();
  vider_suppressions();
}

TEST_F(AscendanceFenetre, CreationEnArrierePlan) {
  QPointer<ArbrixAscendance> a = ouvrir();
  choisir(a, &ArbrixAscendance::rech_pref, "7");
  a->form().objet<QAbstractButton>("rb_agnat")->click();
  a->creer();
  EXPECT_FALSE(a->form().objet<QWidget>("bt_creer")->isEnabled());
  a->attendre_creation();
  EXPECT_TRUE(a->form().objet<QWidget>("bt_creer")->isEnabled());
  EXPECT_TRUE(desktop_.messages.empty());
  EXPECT_EQ(desktop_.fichiers_ouverts,
            (std::vector<std::string>{maison_ + "/Ascendance.pdf", maison_ + "/Info.pdf"}));
  for (const std::string& f : desktop_.fichiers_ouverts) EXPECT_TRUE(std::filesystem::exists(f)) << f;

  // Closing the window while a creation runs stops it.
  choisir(a, &ArbrixAscendance::rech_pref, "7");
  a->form().objet<QAbstractButton>("rb_ancien")->click();
  a->creer();
  a->fenetre()->close();
  vider_suppressions();
  EXPECT_TRUE(a.isNull());
}

// A store the program may only read: the choice comes back from the search
// dialog all the same (its copy in the store is refused).
TEST_F(AscendanceFenetre, LeChoixDUnePersonneSurUnMagasinEnLectureSeule) {
  const test::PragmaPourToutesLesConnexions lecture_seule("PRAGMA query_only = 1");
  QPointer<ArbrixAscendance> a = ouvrir();
  ASSERT_TRUE(a->connecte());
  choisir(a, &ArbrixAscendance::rech_pref, "7");
  EXPECT_EQ(a->choix().id_pref, 7);
  EXPECT_EQ(etiquette(a, "lbl_peref"), "Dupont, Jean");
  EXPECT_TRUE(desktop_.messages.empty());
  a->stop();
  vider_suppressions();
}

// Another dataset made active behind the window's back: "Créer" writes
// nothing from the former one, says why and closes the window.
TEST_F(AscendanceFenetre, RienNEstCreeDUnJeuQuiNEstPlusActif) {
  QPointer<ArbrixAscendance> a = ouvrir();
  choisir(a, &ArbrixAscendance::rech_pref, "7");
  a->form().objet<QAbstractButton>("rb_agnat")->click();
  importer_actif(std::string(ARBRIX_FIXTURES) + "/personnes.ged");
  a->creer();
  a->attendre_creation();
  EXPECT_TRUE(desktop_.fichiers_ouverts.empty());
  EXPECT_FALSE(std::filesystem::exists(maison_ + "/Ascendance.pdf"));
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].titre, kTitreJeuChange);
  EXPECT_EQ(desktop_.messages[0].texte, kMsgJeuChange);
  vider_suppressions();
  EXPECT_TRUE(a.isNull());
}

// The main window's word that the active dataset changed closes the window
// when its dataset is no longer the active one, and only then.
TEST_F(AscendanceFenetre, LaFenetreSuitLeJeuActif) {
  AnnonceJeuActif annonce;
  QPointer<ArbrixAscendance> a = ouvrir();
  a->suivre(annonce);
  emit annonce.peut_avoir_change();
  vider_suppressions();
  ASSERT_FALSE(a.isNull());
  EXPECT_TRUE(desktop_.messages.empty());

  const Id premier = connexion()->infos_bdd()->id_encours;
  importer_actif(std::string(ARBRIX_FIXTURES) + "/personnes.ged");
  ASSERT_NE(connexion()->infos_bdd()->id_encours, premier);
  emit annonce.peut_avoir_change();
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].titre, kTitreJeuChange);
  vider_suppressions();
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(desktop_.fichiers_ouverts.empty());
}

TEST_F(AscendanceFenetre, SansBaseLaFenetreNeSOuvrePas) {
  ParamsConnexion absent = prm();
  absent.dbfile = maison_ + "/absent/dossier/arbrix.db";
  auto* a = new ArbrixAscendance(nullptr, absent, maison_ + "/", desktop_);
  EXPECT_FALSE(a->connecte());
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].titre, "Oooops...");
  EXPECT_EQ(desktop_.messages[0].texte.rfind(
                "L'accès à la base de données pose problème !\nVérifiez votre base de données.\n", 0),
            0u);
  delete a->fenetre();
  vider_suppressions();
}

}  // namespace
}  // namespace arbrix
