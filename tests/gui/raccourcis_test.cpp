// Keyboard access: every button and menu entry of every window has its
// underlined letter, unique among what the window shows at once; a label
// with one hands the focus to its field; Alt+letter acts on the window and
// types nothing into the field that has the focus.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/a_propos_window.h"
#include "gui/arbrix_coherence_window.h"
#include "gui/arbrix_ctrld_window.h"
#include "gui/arbrix_recherche_window.h"
#include "gui/arbrix_window.h"
#include "gui/form_window.h"
#include "gui/setup_window.h"
#include "gui/suppr_window.h"
#include "personnes_gui.h"

namespace arbrix {
namespace {

// The key of a text's underlined letter, empty when it has none.
QKeySequence lettre(const QString& texte) { return QKeySequence::mnemonic(texte); }

QString nom(const QObject* objet) {
  return objet->objectName().isEmpty() ? QString(objet->metaObject()->className()) : objet->objectName();
}

// What is wrong with the keyboard access of what `fenetre` shows now: a
// button or a menu entry without its letter, a letter twice among the
// widgets shown (the menu bar's included) or twice in one menu, a label's
// letter that leads to no field. Empty when all is well.
std::vector<std::string> defauts_clavier(QWidget* fenetre) {
  std::vector<std::string> defauts;
  std::map<QKeySequence, QStringList> porteurs;
  auto retenir = [&](const QObject* objet, const QString& texte) {
    const QKeySequence l = lettre(texte);
    if (!l.isEmpty()) porteurs[l] << nom(objet);
    return !l.isEmpty();
  };
  for (QAbstractButton* bouton : fenetre->findChildren<QAbstractButton*>()) {
    if (!bouton->isVisibleTo(fenetre) || bouton->text().isEmpty()) continue;
    if (!retenir(bouton, bouton->text())) {
      defauts.push_back("bouton sans lettre : " + nom(bouton).toStdString());
    }
  }
  for (QLabel* etiquette : fenetre->findChildren<QLabel*>()) {
    if (!etiquette->isVisibleTo(fenetre) || !retenir(etiquette, etiquette->text())) continue;
    QWidget* champ = etiquette->buddy();
    if (champ == nullptr || !champ->isVisibleTo(fenetre) || champ->focusPolicy() == Qt::NoFocus) {
      defauts.push_back("étiquette sans champ : " + nom(etiquette).toStdString());
    }
  }
  for (QGroupBox* groupe : fenetre->findChildren<QGroupBox*>()) {
    if (groupe->isVisibleTo(fenetre)) retenir(groupe, groupe->title());
  }
  for (QMenuBar* barre : fenetre->findChildren<QMenuBar*>()) {
    for (QAction* cascade : barre->actions()) {
      if (!retenir(cascade, cascade->text())) {
        defauts.push_back("menu sans lettre : " + cascade->text().toStdString());
      }
      if (cascade->menu() == nullptr) continue;
      std::set<QKeySequence> du_menu;
      for (QAction* entree : cascade->menu()->actions()) {
        if (entree->isSeparator()) continue;
        const QKeySequence l = lettre(entree->text());
        if (l.isEmpty()) defauts.push_back("entrée sans lettre : " + entree->text().toStdString());
        if (!l.isEmpty() && !du_menu.insert(l).second) {
          defauts.push_back("lettre en double dans " + cascade->text().toStdString() + " : " +
                            entree->text().toStdString());
        }
      }
    }
  }
  for (const auto& [l, noms] : porteurs) {
    if (noms.size() > 1) {
      defauts.push_back("lettre " + l.toString().toStdString() + " en double : " +
                        noms.join(", ").toStdString());
    }
  }
  return defauts;
}

// Shows one of the frames that a window swaps in place, hides the others.
void montrer_seul(const Form& form, const std::vector<const char*>& cadres, const char* montre) {
  for (const char* cadre : cadres) form.objet<QFrame>(cadre)->setVisible(QString(cadre) == montre);
}

class Raccourcis : public PersonnesGui {
 protected:
  // Alt+letter on `fenetre`, the active window, then the event loop served
  // until `fait` holds: a button clicked by its letter is released a moment
  // after it is pressed, as a click is.
  static bool alt(QWidget* fenetre, Qt::Key touche, const std::function<bool()>& fait) {
    QTest::keyClick(fenetre, touche, Qt::AltModifier);
    return attendre(fait, 10000);
  }
};

TEST_F(Raccourcis, EveryFormGivesEachButtonAndEntryItsOwnLetter) {
  const std::map<QString, std::vector<const char*>> ecrans = {
      {"arbrix", {"fr_accueil", "fr_import", "fr_renom"}},
      {"setup", {"frame_intro", "frame_choix_db", "frame_sqlite", "frame_mysql", "frame_pdf"}},
  };
  for (const char* nom_form : {"arbrix", "setup", "arbrix_ascendance", "arbrix_enf_nat", "arbrix_ctrld",
                               "arbrix_coherence", "arbrix_anonyme", "arbrix_opt_aff_pers", "arbrix_recherche"}) {
    Form form(nom_form);
    const auto trouve = ecrans.find(nom_form);
    const std::vector<const char*> cadres =
        trouve == ecrans.end() ? std::vector<const char*>{nullptr} : trouve->second;
    for (const char* cadre : cadres) {
      if (cadre != nullptr) montrer_seul(form, cadres, cadre);
      EXPECT_THAT(defauts_clavier(form.racine()), testing::IsEmpty())
          << nom_form << (cadre != nullptr ? std::string(" / ") + cadre : "");
    }
  }
}

TEST_F(Raccourcis, TheWindowsBuiltInCodeGiveTheirButtonsALetter) {
  QPointer<APropos> a_propos = APropos::ouvrir(nullptr, desktop_);
  ASSERT_FALSE(a_propos.isNull());
  EXPECT_THAT(defauts_clavier(a_propos), testing::IsEmpty());
  delete a_propos.data();

  creer_jeux(2);
  FenetreSuppression suppression(connexion(), desktop_);
  EXPECT_THAT(defauts_clavier(&suppression), testing::IsEmpty());
  EXPECT_EQ(lettre(suppression.findChild<QPushButton*>("btn_fermer")->text()),
            QKeySequence(Qt::ALT | Qt::Key_F));

  // The search opened from the menu has "Fermer" in place of its choice.
  auto* recherche = new ArbrixRecherche(nullptr, prm(), desktop_, ArbrixRecherche::Usage::Consulter);
  EXPECT_THAT(defauts_clavier(recherche->fenetre()), testing::IsEmpty());
  EXPECT_EQ(recherche->form().objet<QPushButton>("bt_abandon")->text().remove('&'), "Fermer");
  recherche->fenetre()->close();
  vider_suppressions();

  // The coherence check builds a box per rule, each with a letter of its own.
  auto* coherence = new ArbrixCoherence(nullptr, prm(), maison_ + "/", desktop_);
  EXPECT_THAT(defauts_clavier(coherence->fenetre()), testing::IsEmpty());
  coherence->stop();
  vider_suppressions();
}

// The tester's case: Alt+P typed "p" into the wizard's field instead of
// going back.
TEST_F(Raccourcis, TheWizardGoesOnAndBackWithAltLetters) {
  arbrix::Setup setup(desktop_);
  ASSERT_TRUE(setup.init_ok());
  QWidget* fenetre = setup.form().racine();
  ASSERT_TRUE(montrer_active(fenetre));
  ASSERT_TRUE(alt(fenetre, Qt::Key_S, [&] { return setup.ecran() == 2; }));
  auto* mysql = setup.form().objet<QRadioButton>("rb_mysql");
  ASSERT_TRUE(alt(fenetre, Qt::Key_M, [&] { return mysql->isChecked(); }));
  ASSERT_TRUE(alt(fenetre, Qt::Key_S, [&] { return setup.ecran() == 4; }));
  auto* utilisateur = setup.form().objet<QLineEdit>("ntr_user");
  ASSERT_TRUE(alt(fenetre, Qt::Key_U, [&] { return QApplication::focusWidget() == utilisateur; }));
  QTest::keyClicks(utilisateur, "ana");
  ASSERT_TRUE(alt(fenetre, Qt::Key_P, [&] { return setup.ecran() == 2; }));
  EXPECT_EQ(utilisateur->text(), "ana");
  auto* sqlite = setup.form().objet<QRadioButton>("rb_sqlite");
  ASSERT_TRUE(alt(fenetre, Qt::Key_L, [&] { return sqlite->isChecked(); }));
  ASSERT_TRUE(alt(fenetre, Qt::Key_S, [&] { return setup.ecran() == 3; }));
  auto* dossier = setup.form().objet<QLineEdit>("ent_sqlite");
  setup.form().objet<QPushButton>("bt_suit_3")->setFocus();
  ASSERT_TRUE(alt(fenetre, Qt::Key_D, [&] { return QApplication::focusWidget() == dossier; }));
  ASSERT_TRUE(alt(fenetre, Qt::Key_S, [&] { return setup.ecran() == 5; }));
  ASSERT_TRUE(alt(fenetre, Qt::Key_T, [&] { return !desktop_.messages.empty(); }));
  EXPECT_EQ(desktop_.messages.back().titre, "Initialisation terminée");
  EXPECT_TRUE(std::filesystem::exists(chemin_ini()));
  EXPECT_EQ(IniFile::lire(chemin_ini()).valeur("Database", "type"), "Sqlite");
}

TEST_F(Raccourcis, TheMainWindowsScreensAnswerTheirLetters) {
  creer_jeux(2);
  Arbrix f(prm(), desktop_);
  QWidget* fenetre = f.fenetre();
  ASSERT_TRUE(montrer_active(fenetre));
  ASSERT_TRUE(alt(fenetre, Qt::Key_R, [&] { return f.ecran() == Arbrix::Ecran::Renommer; }));
  auto* nouvelle = f.form().objet<QLineEdit>("ent_renom");
  EXPECT_EQ(QApplication::focusWidget(), nouvelle);
  ASSERT_TRUE(alt(fenetre, Qt::Key_B, [&] { return f.ecran() == Arbrix::Ecran::Accueil; }));
  EXPECT_EQ(nouvelle->text(), "Jeu 1");

  auto* combo = f.form().objet<QComboBox>("combobox1");
  ASSERT_TRUE(alt(fenetre, Qt::Key_J, [&] { return QApplication::focusWidget() == combo; }));
  ASSERT_TRUE(alt(fenetre, Qt::Key_I, [&] { return f.ecran() == Arbrix::Ecran::Import; }));
  auto* description = f.form().objet<QLineEdit>("entry2");
  f.form().objet<QPushButton>("btn_fichier")->setFocus();
  ASSERT_TRUE(alt(fenetre, Qt::Key_D, [&] { return QApplication::focusWidget() == description; }));
  auto* actif = f.form().objet<QCheckBox>("cb_bdd_dft");
  ASSERT_TRUE(alt(fenetre, Qt::Key_A, [&] { return actif->isChecked(); }));
  EXPECT_EQ(description->text(), "Veuillez décrire ce fichier");
  ASSERT_TRUE(alt(fenetre, Qt::Key_E, [&] { return f.ecran() == Arbrix::Ecran::Accueil; }));
  f.menu_quitter();
}

TEST_F(Raccourcis, AListWindowAnswersItsLetters) {
  ecrire_config();
  importer_actif(std::string(ARBRIX_FIXTURES) + "/dates_a_verifier.ged");
  QPointer<ArbrixCtrld> c = new ArbrixCtrld(nullptr, prm(), maison_ + "/", desktop_);
  QWidget* fenetre = c->fenetre();
  ASSERT_TRUE(montrer_active(fenetre));
  auto* naissance = c->form().objet<QAbstractButton>("cb_nai");
  const bool avant = naissance->isChecked();
  ASSERT_TRUE(alt(fenetre, Qt::Key_N, [&] { return naissance->isChecked() != avant; }));
  // The group of the texts hands the focus to its first field.
  auto* texte = c->form().objet<QLineEdit>("ent_ex1");
  ASSERT_TRUE(alt(fenetre, Qt::Key_T, [&] { return QApplication::focusWidget() == texte; }));
  ASSERT_TRUE(alt(fenetre, Qt::Key_F, [&] {
    vider_suppressions();
    return c.isNull();
  }));
}

TEST_F(Raccourcis, TheAboutBoxClosesWithAltF) {
  QPointer<APropos> a_propos = APropos::ouvrir(nullptr, desktop_);
  ASSERT_FALSE(a_propos.isNull());
  ASSERT_TRUE(montrer_active(a_propos));
  ASSERT_TRUE(alt(a_propos, Qt::Key_F, [&] {
    vider_suppressions();
    return a_propos.isNull();
  }));
}

}  // namespace
}  // namespace arbrix
