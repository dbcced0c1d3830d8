// The anonymised export's window: the folder it shows, the name checks and
// their messages, the export on its background task, the window closing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <filesystem>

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
  EXPECT_EQ(desktop_.messages[0].texte, "Le fichier willis_anonyme.ged a bien été créé.\nIl comporte " +
                                            std::to_string(lignes) + " lignes.");
  EXPECT_NE(octets.find("1 FILE willis_anonyme.ged\r\n"), std::string::npos) << "its name, not its folder";
  vider_suppressions();
  EXPECT_TRUE(a.isNull()) << "the window closes";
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
