#include "gui/form_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/arbrix_window.h"
#include "gui/setup_window.h"

namespace arbrix {
namespace {

// Every identifier that the code looks up must be in the form under its name.
TEST(Forms, MainWindowFormHoldsEveryIdentifierAndMenuEntry) {
  Form form("arbrix");
  for (const char* nom :
       {"mainwindow", "menu1", "fr_accueil", "lbl_date", "lbl_nbr_ind", "lbl_nbr_uni",
        "message1", "combobox1", "btn_ask_import", "bt_suppr", "bt_renom", "fr_renom",
        "lbl_m_descr", "msg_modif", "fr_import", "message2", "nom_fichier", "btn_fichier",
        "btn_import", "entry2", "message3", "btn_imp_arreter", "btn_imp_fermer", "act_importer"}) {
    EXPECT_NO_THROW(form.objet<QObject>(nom)) << nom;
  }
  const QMenu* fichier = form.menu("Fichier");
  const QMenu* listes = form.menu("Listes");
  ASSERT_NE(fichier, nullptr);
  ASSERT_NE(listes, nullptr);
  EXPECT_NE(Form::entree(fichier, "Anonymiser le gedcom"), nullptr);
  EXPECT_NE(Form::entree(fichier, "Importer..."), nullptr);
  for (const char* libelle : {"Ascendances", "Eventuels enfants naturels", "Contrôle des dates",
                               "Contrôle de cohérence de l'arbre"}) {
    EXPECT_NE(Form::entree(listes, libelle), nullptr) << libelle;
  }
  for (const char* variable : {"mod_reponse", "est_bdd_dft", "var_descr"}) {
    EXPECT_TRUE(form.variable(variable).isValid()) << variable;
  }
}

TEST(Forms, EveryCommandOfTheFormsIsKnown) {
  Form arbrix("arbrix");
  EXPECT_EQ(arbrix.commandes(),
            QStringList({"btn_nouvelle", "btn_r_abandon", "btn_r_ok", "btn_renom", "btn_suppr",
                         "choix_bdd", "choix_fichier", "import_arreter", "import_fermer", "importer",
                         "menu_anonyme", "menu_apropos", "menu_asc", "menu_coherence", "menu_ctrld",
                         "menu_enf_nat", "menu_info_pers", "menu_quitter", "menu_recherche"}));
  Form setup("setup");
  EXPECT_EQ(setup.commandes(), QStringList({"prec_3", "prec_4", "prec_5", "stop", "suit_1", "suit_2",
                                            "suit_3", "suit_4", "terminer"}));
  for (const char* nom : {"toplevel1", "frame_intro", "frame_choix_db", "frame_sqlite",
                          "frame_mysql", "frame_pdf", "rb_sqlite", "ntr_host", "ntr_db",
                          "ntr_user", "ntr_pass"}) {
    EXPECT_NO_THROW(setup.objet<QObject>(nom)) << nom;
  }
  EXPECT_TRUE(setup.variable("sqlite_path_ecr").isValid());
  EXPECT_TRUE(setup.variable("pdf_path_ecr").isValid());

  Form options("arbrix_opt_aff_pers");
  EXPECT_EQ(options.commandes(), QStringList({"sauver", "stop"}));
  for (const char* nom : {"toplevel1", "lbl_titre", "rb_pn", "rb_np", "rb_se", "rb_sv", "rb_pmaj",
                          "rb_ptel", "rb_num", "rb_nav", "rb_nap", "cb_par", "rb_dno", "rb_des",
                          "rb_dti", "rb_dnd", "rb_ddp", "rb_dtf0", "rb_dtf1", "rb_dtf2", "rb_dtf3"}) {
    EXPECT_NO_THROW(options.objet<QObject>(nom)) << nom;
  }
  for (const char* variable :
       {"np_o", "pat_m", "num_p", "date_o", "date_f", "np_s", "date_e", "avec_par"}) {
    EXPECT_TRUE(options.variable(variable).isValid()) << variable;
  }

  Form recherche("arbrix_recherche");
  EXPECT_EQ(recherche.commandes(), QStringList({"abandon", "apres_choix", "rechercher",
                                                "selectionner", "type_dd", "type_dn"}));
  for (const char* nom : {"recherche", "ent_num", "ent_pat", "ent_pre", "listbox", "lbl_num",
                          "lbl_pers", "lbl_nais", "lbl_dcd", "lbl_conj", "lbl_mar", "lbl_pere",
                          "lbl_mere", "lbl_n", "lbl_d", "cbox_nais", "cbox_dec", "ent_nais",
                          "ent_dec", "lbl_et_n", "ent_nais2", "lbl_et_d", "ent_dec2"}) {
    EXPECT_NO_THROW(recherche.objet<QObject>(nom)) << nom;
  }
  EXPECT_TRUE(recherche.variable("var_num").isValid());

  Form ascendance("arbrix_ascendance");
  EXPECT_EQ(ascendance.commandes(), QStringList({"creer", "rb_click", "rech_anc", "rech_pref", "stop"}));
  for (const char* nom : {"ascendance", "lbl_peref", "lbl_anc", "frame_anc", "ent_plus", "rb_agnat",
                          "rb_ancien", "rb_ancetre"}) {
    EXPECT_NO_THROW(ascendance.objet<QObject>(nom)) << nom;
  }
  for (const char* variable : {"v_rb", "avec_num_gen", "avec_conj", "avec_nbr_per", "nb_plus"}) {
    EXPECT_TRUE(ascendance.variable(variable).isValid()) << variable;
  }

  Form ctrld("arbrix_ctrld");
  EXPECT_EQ(ctrld.commandes(), QStringList({"click_dec", "click_mar", "click_nai", "click_sep", "liste", "stop"}));
  for (const char* nom : {"toplevel1", "ent_ex1", "ent_ex2", "rb_prem", "rb_deux", "bt_liste"}) {
    EXPECT_NO_THROW(ctrld.objet<QObject>(nom)) << nom;
  }
  for (const char* variable : {"dt_nai", "dt_dec", "dt_mar", "dt_sep", "ex1", "ex2", "ajout"}) {
    EXPECT_TRUE(ctrld.variable(variable).isValid()) << variable;
  }
}

TEST(Forms, VariablesReadAndWriteTheirWidgets) {
  Form form("setup");
  form.fixer_variable("v_type_db", "mySql");
  EXPECT_EQ(form.variable("v_type_db"), "mySql");
  EXPECT_FALSE(form.objet<QAbstractButton>("rb_sqlite")->isChecked());
  form.fixer_variable("pdf_path_ecr", "/tmp/pdf/");
  EXPECT_EQ(form.objet<QLineEdit>("ent_pdf")->text(), "/tmp/pdf/");
  EXPECT_THROW(form.objet<QObject>("absent"), std::runtime_error);
  EXPECT_THROW(Form("absent"), std::runtime_error);
}

// A command that no slot serves is an error at once, not a dead button.
TEST(Forms, ACommandWithoutItsSlotIsAnError) {
  struct Cible : QObject {};
  Cible vide;
  Form setup("setup");
  try {
    setup.connecter(&vide);
    ADD_FAILURE() << "connecter accepted a target without the form's slots";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("suit_1"));
  }
  EXPECT_THROW(setup.brancher("absente", [] {}), std::runtime_error);
  EXPECT_THROW(setup.desactiver("absente"), std::runtime_error);

  // Served one by one, nothing is left for the target.
  int appels = 0;
  for (const QString& commande : setup.commandes()) setup.brancher(commande, [&appels] { ++appels; });
  EXPECT_NO_THROW(setup.connecter(&vide));
  setup.objet<QAbstractButton>("bt_suit_1")->click();
  EXPECT_EQ(appels, 1);
}

}  // namespace
}  // namespace arbrix
