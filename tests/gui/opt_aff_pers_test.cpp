// The display options window: the buttons from the stored string, the string
// rebuilt on saving, the preview.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include "gui/arbrix_opt_aff_pers_window.h"
#include "personnes_gui.h"

namespace arbrix {
namespace {

class OptionsAffichageFenetre : public PersonnesGui {
 protected:
  void SetUp() override {
    PersonnesGui::SetUp();
    creer_jeux(0);  // an empty store, with its initial options
  }

  ArbrixOptAffPers* ouvrir() { return new ArbrixOptAffPers(nullptr, prm(), desktop_); }

  void stocker(const std::string& options) {
    auto c = connexion();
    ASSERT_TRUE(c->trace_sauver("mef_info", options).ok());
  }
  std::string stockees() { return *connexion()->mef_info(); }

  static bool coche(ArbrixOptAffPers* f, const char* nom) {
    return f->form().objet<QAbstractButton>(nom)->isChecked();
  }
  static void cliquer(ArbrixOptAffPers* f, const char* nom) {
    f->form().objet<QAbstractButton>(nom)->click();
  }
  // Saves and checks that the window went away.
  void sauver(ArbrixOptAffPers* f) {
    QPointer<QDialog> fenetre = f->fenetre();
    f->sauver();
    vider_suppressions();
    EXPECT_TRUE(fenetre.isNull());
  }
};

struct CasBoutons {
  const char* stockee;
  std::vector<const char*> coches;
  const char* sauvee;
};

TEST_F(OptionsAffichageFenetre, BoutonsDepuisLaChaineEtChaineReecrite) {
  const CasBoutons cas[] = {
      {"pndt:#()", {"rb_pn", "rb_se", "rb_ptel", "rb_nap", "cb_par", "rb_dti", "rb_ddp", "rb_dtf0"},
       "#()dtt:"},
      {"#dtt:", {"rb_nap", "rb_dti", "rb_ddp", "rb_dtf0"}, "#dtt:"},
      {"np,maj#avdte[2", {"rb_np", "rb_sv", "rb_pmaj", "rb_nav", "rb_des", "rb_dnd", "rb_dtf2"},
       "np,maj#avdte[2"},
      {"[3", {"rb_pn", "rb_num", "rb_dno", "rb_dtf3"}, "[3"},
      {"pn", {"rb_pn", "rb_se", "rb_ptel", "rb_num", "rb_dno", "rb_dtf0"}, ""},
      // Read as the summaries read it: case ignored.
      {"NP,MAJ#DTE", {"rb_np", "rb_sv", "rb_pmaj", "rb_nap", "rb_des", "rb_dnd"}, "np,maj#dte"},
      {"pndt:#()~", {"rb_nap", "cb_par", "rb_dti", "rb_ddp", "cb_nuances"}, "#()dtt:~"},
  };
  for (const CasBoutons& c : cas) {
    SCOPED_TRACE(c.stockee);
    stocker(c.stockee);
    ArbrixOptAffPers* f = ouvrir();
    for (const char* nom : c.coches) EXPECT_TRUE(coche(f, nom)) << nom;
    EXPECT_EQ(f->options_choisies(), c.sauvee);
    sauver(f);
    EXPECT_EQ(stockees(), *c.sauvee ? c.sauvee : "pn");
  }
  // Without "#", the parentheses box keeps the form's state; so do the labels without "dt".
  stocker("pn");
  ArbrixOptAffPers* f = ouvrir();
  EXPECT_TRUE(coche(f, "cb_par"));
  EXPECT_FALSE(f->form().objet<QCheckBox>("cb_par")->isEnabled());
  EXPECT_TRUE(coche(f, "rb_ddp"));
  EXPECT_FALSE(f->form().objet<QWidget>("fr_libelles")->isEnabled());
  f->stop();
}

TEST_F(OptionsAffichageFenetre, ChoixQuiNEcriventRien) {
  ArbrixOptAffPers* f = ouvrir();  // on "pndt:#()~", the options of a new store
  cliquer(f, "rb_num");
  EXPECT_TRUE(coche(f, "cb_par"));
  cliquer(f, "rb_dno");
  cliquer(f, "rb_dtf2");
  EXPECT_EQ(f->options_choisies(), "[2");
  cliquer(f, "rb_nav");
  cliquer(f, "cb_par");
  cliquer(f, "rb_des");
  cliquer(f, "rb_dnd");
  cliquer(f, "rb_np");
  cliquer(f, "rb_sv");
  cliquer(f, "rb_pmaj");
  EXPECT_EQ(f->options_choisies(), "np,maj#avdte~[2");
  cliquer(f, "cb_nuances");
  EXPECT_EQ(f->options_choisies(), "np,maj#avdte[2");
  sauver(f);
  EXPECT_EQ(stockees(), "np,maj#avdte[2");
}

TEST_F(OptionsAffichageFenetre, StopNeChangeRien) {
  QPointer<ArbrixOptAffPers> f = ouvrir();
  cliquer(f, "rb_np");
  f->stop();
  vider_suppressions();
  EXPECT_TRUE(f.isNull());
  EXPECT_EQ(stockees(), "pndt:#()~");
}

TEST_F(OptionsAffichageFenetre, ApercuSuitLesBoutons) {
  // An empty dataset: the example person.
  ArbrixOptAffPers* vide = ouvrir();
  EXPECT_EQ(vide->apercu(), "Jean Dupont (#12) - dn: 17/02/1890 dd: 03/05/1950");
  vide->stop();

  importer_actif(std::string(ARBRIX_FIXTURES) + "/personnes.ged");
  ArbrixOptAffPers* f = ouvrir();
  // The first person of the dataset is number 0.
  EXPECT_EQ(f->apercu(), "Zoé Zéro (#0) - dn: 12/12/1849");
  cliquer(f, "rb_np");
  cliquer(f, "rb_sv");
  cliquer(f, "rb_pmaj");
  EXPECT_EQ(f->apercu(), "ZÉRO, Zoé (#0) - dn: 12/12/1849");
  cliquer(f, "rb_nav");
  cliquer(f, "rb_dtf3");
  cliquer(f, "rb_dnd");
  EXPECT_EQ(f->apercu(), "(#0) ZÉRO, Zoé - 12 décembre 1849-");
  cliquer(f, "rb_dno");
  cliquer(f, "rb_num");
  EXPECT_EQ(f->apercu(), "ZÉRO, Zoé");
  f->stop();
  EXPECT_EQ(stockees(), "pndt:#()~");
}

TEST_F(OptionsAffichageFenetre, SansConnexion) {
  auto p = prm();
  p.dbfile = maison_ + "/absent/dossier/base.db";
  ArbrixOptAffPers* f = new ArbrixOptAffPers(nullptr, p, desktop_);
  EXPECT_EQ(f->form().objet<QLabel>("lbl_titre")->text(),
            "La connexion à la base de données est impossible !");
  EXPECT_FALSE(f->form().objet<QWidget>("bt_sauver")->isEnabled());
  QPointer<QDialog> fenetre = f->fenetre();
  f->sauver();  // nothing to save into: the window stays
  vider_suppressions();
  EXPECT_FALSE(fenetre.isNull());
  f->stop();
  vider_suppressions();
}

}  // namespace
}  // namespace arbrix
