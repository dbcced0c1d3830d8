#include "gui/setup_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/config.h"
#include "app/configuration_initiale.h"
#include "app/desktop.h"
#include "app/essai_mysql.h"

namespace arbrix {

namespace {

constexpr const char* kCadres[] = {"frame_intro", "frame_choix_db", "frame_sqlite", "frame_mysql",
                                   "frame_pdf"};

// The test connection may wait a few seconds for a server that does not
// answer: the pointer says so meanwhile.
Statut essai_avec_curseur_attente(const std::string& host, const std::string& user,
                                  const std::string& password) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Statut essai = essai_connexion_mysql(host, user, password);
  QApplication::restoreOverrideCursor();
  return essai;
}

}  // namespace

Setup::Setup(Desktop& desktop) : desktop_(desktop), form_("setup", nullptr, Form::Racine::Dialogue) {
  const std::filesystem::path fichier(chemin_config());
  const Resultat<std::string> dossier = creer_dossier_config(fichier.parent_path().string());
  if (!dossier.ok()) {
    desktop_.message(Desktop::Genre::Erreur, "Ooops", dossier.message());
    return;
  }
  ini_file_ = *dossier + fichier.filename().string();
  init_ok_ = true;

  form_.connecter(this);
  form_.racine()->installEventFilter(this);
  form_.entree_clique_bouton_defaut();

  sqlite_path_ = dossier_sqlite_propose();
  pdf_path_ = dossier_pdf_propose();
  form_.fixer_variable("sqlite_path_ecr", QString::fromStdString(sqlite_path_));
  form_.fixer_variable("pdf_path_ecr", QString::fromStdString(pdf_path_));
  form_.objet<QRadioButton>("rb_sqlite")->click();
  montrer(1);
}

Setup::~Setup() = default;

QDialog* Setup::fenetre() const { return qobject_cast<QDialog*>(form_.racine()); }

void Setup::run() {
  if (!init_ok_ || fini_) return;
  fenetre()->exec();
}

void Setup::montrer(int ecran) {
  ecran_ = ecran;
  for (int i = 0; i < 5; ++i) form_.objet<QFrame>(kCadres[i])->setVisible(i + 1 == ecran);
  Form::donner_focus(form_.objet<QFrame>(kCadres[ecran - 1]));
}

std::string Setup::texte(const char* nom_entree) const {
  return form_.objet<QLineEdit>(nom_entree)->text().toStdString();
}

void Setup::suit_1() { montrer(2); }

void Setup::suit_2() {
  if (form_.objet<QRadioButton>("rb_sqlite")->isChecked()) {
    type_db_ = kTypeSqlite;
    retour_ = 3;
    montrer(3);
  } else {
    type_db_ = kTypeMysql;
    sqlite_path_.clear();
    retour_ = 4;
    montrer(4);
  }
}

void Setup::suit_3() {
  sqlite_path_ = avec_separateur(form_.variable("sqlite_path_ecr").toString().toStdString());
  if (Statut dossier = creer_dossier_sqlite(sqlite_path_); !dossier.ok()) {
    desktop_.message(Desktop::Genre::Avertissement, "Ooops !", dossier.message());
    return;
  }
  montrer(5);
}

void Setup::suit_4() {
  Statut parametres = verifier_parametres_mysql(texte("ntr_host"), texte("ntr_db"), texte("ntr_user"));
  // The refusal of the test login says why, in the server's words.
  if (parametres.ok()) {
    parametres = essai_avec_curseur_attente(texte("ntr_host"), texte("ntr_user"), texte("ntr_pass"));
  }
  if (!parametres.ok()) {
    desktop_.message(Desktop::Genre::Avertissement, "Oooops...", parametres.message());
    return;
  }
  montrer(5);
}

void Setup::prec_3() { montrer(2); }
void Setup::prec_4() { montrer(2); }
void Setup::prec_5() { montrer(retour_ == 3 ? 3 : 4); }

void Setup::terminer() {
  pdf_path_ = avec_separateur(form_.variable("pdf_path_ecr").toString().toStdString());
  if (Statut dossier = creer_dossier_pdf(pdf_path_); !dossier.ok()) {
    desktop_.message(Desktop::Genre::Avertissement, "Oooops", dossier.message());
    return;
  }
  ChoixInstallation choix;
  choix.type_db = type_db_;
  choix.sqlite_path = sqlite_path_;
  choix.host = texte("ntr_host");
  choix.database = texte("ntr_db");
  choix.user = texte("ntr_user");
  choix.password = texte("ntr_pass");
  choix.pdf_path = pdf_path_;
  if (Statut ecrit = configuration_initiale(choix).ecrire(ini_file_); !ecrit.ok()) {
    desktop_.message(Desktop::Genre::Erreur, "Oooops",
                     "Le fichier de configuration n'a pas pu être écrit !\n" + ecrit.message());
    return;
  }
  desktop_.message(Desktop::Genre::Info, "Initialisation terminée",
                   "L'initialisation de Arbrix est à présent terminée.");
  finir();
}

void Setup::stop() { finir(); }

void Setup::finir() {
  fini_ = true;
  // Hiding the dialog ends its exec().
  form_.racine()->hide();
}

bool Setup::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == form_.racine() && evenement->type() == QEvent::Close && !fini_) finir();
  return QObject::eventFilter(objet, evenement);
}

}  // namespace arbrix
