#ifndef ARBRIX_GUI_ARBRIX_WINDOW_H_
#define ARBRIX_GUI_ARBRIX_WINDOW_H_

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/file_tickets.h"
#include "gui/form_window.h"
#include "gui/outils_window.h"
#include "app/tache.h"
#include "import/importer.h"
#include "storage/sql.h"

class QAction;
class QCheckBox;
class QComboBox;
class QEventLoop;
class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;

namespace arbrix {

class Desktop;

// The main window (form arbrix.ui): the home screen with the active dataset,
// its rename screen, the import screen and the menus of the tools. It owns
// one store connection, which it gives up while an import runs on its Tache.
// Closing it during an import stops the import at its next tick and waits
// for it: the dataset keeps what was written, marked as interrupted.
class Arbrix : public QObject {
  Q_OBJECT

 public:
  enum class Ecran { Accueil, Import, Renommer };

  // What start-up does on the window's connection once it has opened and
  // before the home screen first reads the store (the update to 0.914).
  using AvantAccueil = std::function<void(Sql&)>;

  // Loads the form, opens the connection with `db_prm` (a failure shows its
  // message on the home screen and disables the import), runs
  // `avant_accueil` when the connection opened, then shows the home screen's
  // data. The menu entries of `outils` open their tool windows. The window is
  // not shown yet.
  Arbrix(const ParamsConnexion& db_prm, Desktop& desktop, const AvantAccueil& avant_accueil = {},
         Outils outils = outils_arbrix());
  ~Arbrix() override;

  // The connection when it is open, else nullptr.
  Sql* connexion();
  // Shows the window and runs its event loop until menu_quitter.
  void run();

  QMainWindow* fenetre() const;
  Form& form() { return form_; }
  Ecran ecran() const { return fr_active_; }
  bool err_bdb() const { return err_bdb_; }
  Id id_db() const { return id_db_; }
  const std::vector<Id>& lst_id() const { return lst_id_; }
  // The tool entries that an import disables (the tools that read a dataset),
  // in the order of the tools' table.
  std::vector<QAction*> entrees_outils() const;

 public slots:
  // Home and rename screens.
  void choix_bdd();
  void btn_renom();
  void btn_r_ok();
  void btn_r_abandon();
  void btn_suppr();
  // Import screen.
  void btn_nouvelle();
  void choix_fichier();
  void importer();
  void import_fermer();
  void check_queue();
  // Menus.
  void menu_apropos();
  void menu_quitter();

 signals:
  // Each text that the import screen's progress line (message3) takes.
  void progression(const QString& texte);

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // The widgets of the form, looked up once.
  struct Widgets {
    explicit Widgets(const Form& form);
    QFrame *fr_accueil, *fr_import, *fr_renom;
    QLabel *message1, *message2, *message3;
    QLabel *lbl_date, *lbl_nbr_ind, *lbl_nbr_uni, *lbl_etat, *lbl_m_descr, *msg_modif, *nom_fichier;
    QComboBox* combobox1;
    QPushButton *btn_ask_import, *bt_suppr, *bt_renom;
    QPushButton *btn_fichier, *btn_import, *btn_imp_fermer;
    QLineEdit* entry2;
    QCheckBox* cb_bdd_dft;
  };

  void brancher_outils();
  void ouvrir_outil(const Outil& outil);
  void ouvrir_connexion();
  void maj_ecr();
  void maj_accueil();
  void reinitialiser_choix_fichier();
  void activer_outils(bool actif);
  // The import screen's inputs (file, description, active box, start),
  // locked while an import runs.
  void verrouiller_saisie_import(bool verrou);
  // A write the store refused: a message box with what it said.
  void signaler_ecriture_refusee(const std::string& quoi, const Statut& refus);
  void lancer_import(Id id_db);
  void fin_import(const Ticket& ticket);

  Desktop& desktop_;
  ParamsConnexion db_prm_;
  Form form_;
  Widgets w_;
  Outils outils_;
  std::unique_ptr<Sql> connect_;
  bool err_bdb_ = false;
  Ecran fr_active_ = Ecran::Accueil;
  int nbr_bd_ = 0;
  Id id_db_ = 0;
  std::string bdd_descr_;
  std::vector<Id> lst_id_;
  int cbox_ndx_ = 0;
  std::string fichier_gedcom_;
  std::shared_ptr<FileTickets> queue_msg_;
  // Written by the import's thread, read once the Tache has been joined.
  ResultatImport resultat_import_;
  QPointer<QEventLoop> boucle_;
  bool quitte_ = false;
  // Last: destroyed first, so the import has ended before anything it uses.
  Tache tache_;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_ARBRIX_WINDOW_H_
