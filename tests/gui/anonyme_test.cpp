// The anonymised export's window: the folder it shows, the name checks and
// their messages, the export on its background task, the window closing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <regex>
#include <filesystem>
#include <iterator>

#include "desktop_enregistreur.h"
#include "dossier_temporaire.h"
#include "gui/arbrix_anonyme_window.h"
#include "personnes_gui.h"

namespace arbrix {
namespace {

namespace fs = std::filesystem;

class AnonymeFenetre : public PersonnesGui {
 protected:
  void SetUp() override {
    PersonnesGui::SetUp();
    ecrire_config();
    importer_actif(std::string(ARBRIX_SAMPLES) + "/willis.ged");
    dossier_ = maison_ + "/arbres";
    fs::create_directories(dossier_);
    retenir_dossier(dossier_);
  }

  void retenir_dossier(const std::string& dossier) {
    auto c = connexion();
    ASSERT_TRUE(c->trace_s_repertoire(dossier).ok());
    c->db_close();
  }

  ArbrixAnonyme* ouvrir() {
    auto* a = new ArbrixAnonyme(nullptr, prm(), desktop_);
    a->fenetre()->show();
    return a;
  }

  static void saisir(ArbrixAnonyme* a, const char* nom) { a->form().objet<QLineEdit>("nt_fichier")->setText(nom); }
  static QPushButton* creer(ArbrixAnonyme* a) { return a->form().objet<QPushButton>("btn_creer"); }

  std::string dossier_;
  DesktopEnregistreur desktop_;
};

TEST_F(AnonymeFenetre, TheFolderOfTheLastImportOrTheHomeFolder) {
  QPointer<ArbrixAnonyme> a = ouvrir();
  EXPECT_EQ(a->form().objet<QLabel>("lbl_rep")->text().toStdString(), dossier_);
  a->stop();
  retenir_dossier("");
  a = ouvrir();
  EXPECT_EQ(a->form().objet<QLabel>("lbl_rep")->text().toStdString(), maison_);
  a->stop();
  vider_suppressions();
  EXPECT_TRUE(a.isNull());
}

TEST_F(AnonymeFenetre, ANameRefusedSaysWhyAndTheWindowStays) {
  QPointer<ArbrixAnonyme> a = ouvrir();
  struct {
    const char* saisi;
    const char* titre;
    const char* texte;
  } table[] = {
      {"", "Ooops...", "Merci de préciser le nom du fichier GEDCOM à créer."},
      {"copie.txt", "Oooops...", "l'extension du fichier doit être .ged"},
      {"absent/copie.ged", "Oooops...", "Le nom de fichier n'est pas valide..."},
  };
  for (const auto& c : table) {
    desktop_.messages.clear();
    saisir(a, c.saisi);
    creer(a)->click();
    EXPECT_FALSE(a->creation_en_cours());
    ASSERT_EQ(desktop_.messages.size(), 1u) << c.saisi;
    EXPECT_EQ(desktop_.messages[0].titre, c.titre);
    EXPECT_EQ(desktop_.messages[0].texte, c.texte);
  }
  vider_suppressions();
  ASSERT_FALSE(a.isNull());
  EXPECT_TRUE(fs::is_empty(dossier_));
  a->stop();
  vider_suppressions();
}

TEST_F(AnonymeFenetre, TheExportSaysItsLinesThenTheWindowCloses) {
  QPointer<ArbrixAnonyme> a = ouvrir();
  saisir(a, "willis_anonyme");
  creer(a)->click();
  EXPECT_FALSE(creer(a)->isEnabled());
  EXPECT_FALSE(a->form().objet<QWidget>("nt_fichier")->isEnabled());
  a->attendre_creation();
  const std::string chemin = dossier_ + "/willis_anonyme.ged";
  const std::string octets = test::lire(chemin);
  const std::size_t lignes = test::fins_de_ligne(octets);
  EXPECT_GT(lignes, 1000u);
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].genre, Desktop::Genre::Info);
  EXPECT_EQ(desktop_.messages[0].titre, "Le fichier est créé");
  EXPECT_TRUE(std::regex_match(desktop_.messages[0].texte,
                               std::regex("Le fichier willis_anonyme\\.ged a bien été créé\\.\nIl comporte " +
                                          std::to_string(lignes) +
                                          " lignes\\.\n[0-9]+ personnes présumées vivantes y figurent sans "
                                          "dates ni lieux\\.")))
      << desktop_.messages[0].texte;
  EXPECT_NE(octets.find("1 FILE willis_anonyme.ged\r\n"), std::string::npos) << "its name, not its folder";
  vider_suppressions();
  EXPECT_TRUE(a.isNull()) << "the window closes";
}

// The box that keeps the living private: ticked by default over 100 years;
// more years protect more persons; unticked, every date is written and the
// years cannot be changed.
TEST_F(AnonymeFenetre, TheLivingAreProtectedAsTheBoxSays) {
  struct Export {
    std::size_t proteges = 0, dates = 0;
    std::string message;
  };
  const auto exporter = [&](const char* nom, bool cocher, int annees) {
    QPointer<ArbrixAnonyme> a = ouvrir();
    auto* box = a->form().objet<QCheckBox>("cb_vivants");
    auto* spin = a->form().objet<QSpinBox>("sp_annees");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(spin->value(), kAnneesVivants);
    EXPECT_EQ(box->text().toStdString(), "&Protéger les personnes vivantes (nées depuis moins de");
    box->setChecked(cocher);
    EXPECT_EQ(spin->isEnabled(), cocher);
    spin->setValue(annees);
    desktop_.messages.clear();
    saisir(a, nom);
    creer(a)->click();
    EXPECT_FALSE(box->isEnabled() || spin->isEnabled()) << "locked while the export runs";
    a->attendre_creation();
    vider_suppressions();
    Export e;
    EXPECT_EQ(desktop_.messages.size(), 1u);
    if (!desktop_.messages.empty()) e.message = desktop_.messages[0].texte;
    std::smatch m;
    if (std::regex_search(e.message, m, std::regex("\n([0-9]+) personnes présumées vivantes"))) {
      e.proteges = std::stoul(m[1]);
    }
    const std::string octets = test::lire(dossier_ + "/" + nom + ".ged");
    for (std::size_t pos = octets.find("\n2 DATE "); pos != std::string::npos; pos = octets.find("\n2 DATE ", pos + 1)) {
      ++e.dates;
    }
    return e;
  };
  const Export cent = exporter("cent", true, 100);
  const Export deux_cents = exporter("deux_cents", true, 200);
  const Export tous = exporter("tous", false, 200);
  EXPECT_GT(cent.proteges, 0u);
  EXPECT_GT(deux_cents.proteges, cent.proteges);
  EXPECT_GT(cent.dates, deux_cents.dates);
  EXPECT_GT(tous.dates, cent.dates);
  EXPECT_TRUE(tous.message.ends_with("\nLes personnes vivantes y figurent avec leurs dates et lieux.")) << tous.message;
}

// The GEDCOM file a dataset was imported from is never replaced, the
// active dataset's or another's, and nothing is asked before refusing it.
TEST_F(AnonymeFenetre, TheImportedFileIsRefusedAndKeptByteForByte) {
  const std::string willis = dossier_ + "/willis.ged";
  fs::copy_file(std::string(ARBRIX_SAMPLES) + "/willis.ged", willis);
  fs::copy_file(willis, dossier_ + "/original.ged");
  const Id importe = importer_actif(willis);
  importer_actif(dossier_ + "/original.ged");
  {
    auto c = connexion();
    ASSERT_TRUE(c->bdd_renom(importe, "Willis").ok());
    c->db_close();
  }
  const std::string avant = test::lire(willis);
  QPointer<ArbrixAnonyme> a = ouvrir();
  struct {
    const char* saisi;
    const char* jeu;
  } table[] = {{"willis", "Willis"}, {"original.ged", "Essai"}};
  for (const auto& c : table) {
    desktop_.messages.clear();
    desktop_.reponses_question = {true};
    saisir(a, c.saisi);
    creer(a)->click();
    EXPECT_FALSE(a->creation_en_cours()) << c.saisi;
    EXPECT_TRUE(desktop_.questions.empty()) << c.saisi;
    ASSERT_EQ(desktop_.messages.size(), 1u) << c.saisi;
    EXPECT_EQ(desktop_.messages[0].genre, Desktop::Genre::Avertissement);
    EXPECT_EQ(desktop_.messages[0].titre, "Oooops...");
    const std::string nom = fs::path(c.saisi).replace_extension(".ged").string();
    EXPECT_EQ(desktop_.messages[0].texte, "Le fichier " + nom +
                                              " est le fichier GEDCOM importé dans le jeu de données « " +
                                              c.jeu +
                                              " » : la copie anonymisée ne peut pas le remplacer.\n"
                                              "Choisissez un autre nom.");
  }
  EXPECT_EQ(test::lire(willis), avant);
  EXPECT_EQ(test::lire(dossier_ + "/original.ged"), avant);
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 2);
  vider_suppressions();
  ASSERT_FALSE(a.isNull());
  a->stop();
  vider_suppressions();
}

// An existing file is replaced only once the user has said yes; no leaves
// it byte for byte, and the window open for another name.
TEST_F(AnonymeFenetre, AnExistingFileIsReplacedOnlyAfterYes) {
  const std::string arbre = dossier_ + "/arbre.ged";
  test::ecrire(arbre, "0 HEAD\n1 NOTE l'arbre d'avant\n0 TRLR\n");
  const std::string avant = test::lire(arbre);
  QPointer<ArbrixAnonyme> a = ouvrir();
  saisir(a, "arbre");
  desktop_.reponses_question = {false};
  creer(a)->click();
  EXPECT_FALSE(a->creation_en_cours());
  ASSERT_EQ(desktop_.questions.size(), 1u);
  EXPECT_EQ(desktop_.questions[0].titre, "Remplacer le fichier ?");
  EXPECT_EQ(desktop_.questions[0].texte,
            "Le fichier arbre.ged existe déjà dans ce dossier.\nVoulez-vous le remplacer par la copie anonymisée ?");
  EXPECT_TRUE(desktop_.messages.empty());
  EXPECT_EQ(test::lire(arbre), avant);
  vider_suppressions();
  ASSERT_FALSE(a.isNull());
  EXPECT_TRUE(creer(a)->isEnabled());

  desktop_.reponses_question = {true};
  creer(a)->click();
  ASSERT_TRUE(a->creation_en_cours());
  a->attendre_creation();
  EXPECT_EQ(desktop_.questions.size(), 2u);
  const std::string apres = test::lire(arbre);
  EXPECT_NE(apres.find("1 NAME Prénom_000001/Nom_000001/\r\n"), std::string::npos);
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].titre, "Le fichier est créé");
  vider_suppressions();
  EXPECT_TRUE(a.isNull());
}

// "Choisir..." changes the folder shown and the one written to; a cancelled
// choice changes nothing.
TEST_F(AnonymeFenetre, TheFolderChooserChangesTheFolderUsed) {
  const std::string ailleurs = maison_ + "/ailleurs";
  fs::create_directories(ailleurs);
  QPointer<ArbrixAnonyme> a = ouvrir();
  auto* bouton = a->form().objet<QPushButton>("btn_dossier");
  auto* rep = a->form().objet<QLabel>("lbl_rep");
  bouton->click();
  ASSERT_EQ(desktop_.choix_dossiers.size(), 1u);
  EXPECT_EQ(desktop_.choix_dossiers[0].dossier_initial, dossier_);
  EXPECT_EQ(desktop_.choix_dossiers[0].titre, "Dossier de la copie anonymisée");
  EXPECT_EQ(rep->text().toStdString(), dossier_);

  desktop_.reponses_dossier = {ailleurs};
  bouton->click();
  EXPECT_EQ(rep->text().toStdString(), ailleurs);
  saisir(a, "copie");
  creer(a)->click();
  EXPECT_FALSE(bouton->isEnabled()) << "locked while the export runs";
  a->attendre_creation();
  EXPECT_TRUE(fs::exists(ailleurs + "/copie.ged"));
  EXPECT_TRUE(fs::is_empty(dossier_));
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].titre, "Le fichier est créé");
  vider_suppressions();
  EXPECT_TRUE(a.isNull());
}

// Stopped through its task: no file, no message, the window stays for
// another try.
TEST_F(AnonymeFenetre, AStoppedExportWritesNoFile) {
  importer_actif(grand_fichier(30000));
  QPointer<ArbrixAnonyme> a = ouvrir();
  saisir(a, "willis_anonyme");
  creer(a)->click();
  a->arreter_creation();
  a->attendre_creation();
  EXPECT_FALSE(fs::exists(dossier_ + "/willis_anonyme.ged"));
  EXPECT_TRUE(fs::is_empty(dossier_));
  EXPECT_TRUE(desktop_.messages.empty());
  EXPECT_EQ(a->form().objet<QLabel>("lbl_etat")->text(), "");
  EXPECT_TRUE(creer(a)->isEnabled());
  vider_suppressions();
  ASSERT_FALSE(a.isNull());
  a->stop();
  vider_suppressions();
}

TEST_F(AnonymeFenetre, WithoutAStoreNoWindow) {
  ParamsConnexion absent = prm();
  absent.dbfile = maison_ + "/absent/dossier/arbrix.db";
  auto* a = new ArbrixAnonyme(nullptr, absent, desktop_);
  EXPECT_FALSE(a->connecte());
  EXPECT_FALSE(creer(a)->isEnabled());
  ASSERT_EQ(desktop_.messages.size(), 1u);
  EXPECT_EQ(desktop_.messages[0].titre, "Problème");
  EXPECT_EQ(desktop_.messages[0].texte, "La connexion à la base de données est impossible !");
  delete a->fenetre();
  vider_suppressions();

  QWidget parent;
  EXPECT_EQ(ArbrixAnonyme::ouvrir({&parent, absent, desktop_}), nullptr);
  vider_suppressions();
  EXPECT_TRUE(parent.findChildren<QDialog*>().isEmpty());
}

}  // namespace
}  // namespace arbrix
