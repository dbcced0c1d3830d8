/*
 * Main window controller. It owns one store connection and shows one of three frames (home,
 * import, rename), chosen by fr_active_ and drawn by maj_ecr; each form command sets fr_active_
 * and redraws. An import runs on a detached thread: the window closes its connection and hands the
 * worker copies of the parameters, the new dataset id, the file path and the shared ticket queue.
 * The queue's callback, plugged in by the constructor, queues a call of check_queue on the GUI
 * thread, and import_fermer reopens the connection afterward. run() drives a local event loop that
 * menu_quitter ends, and closing the root window reaches menu_quitter through eventFilter.
 */
#include "app/arbrix_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <thread>
#include <utility>

#include "app/a_propos_window.h"
#include "app/accueil.h"
#include "app/desktop.h"
#include "app/preparation_import.h"
#include "import/importer.h"

namespace arbrix {

namespace {

QString q(const std::string& texte) { return QString::fromStdString(texte); }
// A string_view need not be null-terminated, so its size is passed explicitly.
QString q(std::string_view texte) { return QString::fromUtf8(texte.data(), texte.size()); }

constexpr const char* kMsgJeuNonCree = "Le nouveau jeu de données n'a pas pu être créé !";
constexpr const char* kMsgTerminee = "Importation terminée.";

// The folder the file chooser opens in: the remembered import folder, or the
// home folder when none is remembered ("c:\" is the store's "none").
std::string dossier_initial(Sql& connexion) {
  const std::string retenu = connexion.trace_d_repertoire();
  // A remembered folder that no longer exists also falls back to the home folder, so the chooser
  // never opens on a missing path.
  if (retenu.empty() || retenu == "c:\\" || !QDir(q(retenu)).exists()) {
    return QDir::homePath().toStdString();
  }
  return retenu;
}

// A path wider than its label is shortened in its middle, so that its
// beginning and the file's name stay in view; the full path is the label's
// tooltip.
void ajuster_chemin(QLabel* etiquette) {
  // The tooltip holds the full path, and the shown text is recomputed from it for the current
  // width. Repeated resizes therefore never elide text that is already elided.
  etiquette->setText(etiquette->fontMetrics().elidedText(
      etiquette->toolTip(), Qt::ElideMiddle, etiquette->contentsRect().width()));
}

void montrer_chemin(QLabel* etiquette, const QString& chemin) {
  etiquette->setToolTip(chemin);
  ajuster_chemin(etiquette);
}

// Re-elides the label's path on each resize. Returning false lets the label still handle the
// resize itself.
class CheminAjuste : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    // The cast holds because ajuster_a_la_largeur installs this filter only on a QLabel.
    if (evenement->type() == QEvent::Resize) ajuster_chemin(static_cast<QLabel*>(objet));
    return false;
  }
};

void ajuster_a_la_largeur(QLabel* etiquette) {
  // The filter is parented to the label, so Qt deletes it together with the label.
  etiquette->installEventFilter(new CheminAjuste(etiquette));
}

// An entry that still holds its invitation selects it whenever it takes the
// focus, by keyboard or mouse, so that typing replaces it.
class InvitationSelectionnee : public QObject {
 public:
  // Parented to the entry, so the filter lives exactly as long as the entry does.
  InvitationSelectionnee(QLineEdit* entree, QString invitation)
      : QObject(entree), invitation_(std::move(invitation)) {}
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    auto* entree = static_cast<QLineEdit*>(objet);
    // The comparison is with the invitation text, so a description the user has typed is not
    // selected again.
    if (evenement->type() == QEvent::FocusIn && entree->text() == invitation_) {
      // After the mouse press that gave the focus, which places the cursor.
      QTimer::singleShot(0, entree, [entree] { entree->selectAll(); });
    }
    return false;
  }

 private:
  QString invitation_;
};

}  // namespace

// Order matters. The queue's callback is plugged in before anything can post to it. avant_accueil
// runs on the freshly opened connection before the first maj_ecr, so the home screen reads the
// store as avant_accueil left it.
Arbrix::Arbrix(const ParamsConnexion& db_prm, Desktop& desktop, const AvantAccueil& avant_accueil)
    : desktop_(desktop),
      db_prm_(db_prm),
      form_("arbrix"),
      queue_msg_(std::make_shared<FileTickets>()),
      worker_actif_(std::make_shared<std::atomic<bool>>(false)) {
  menu_fichier_ = form_.menu("Fichier");
  menu_listes_ = form_.menu("Listes");
  // Entries whose tool window is not part of this program stay disabled.
  form_.connecter(this);
  // Watching the root window lets its Close event go through menu_quitter, which ends the local
  // loop of run().
  form_.racine()->installEventFilter(this);
  form_.entree_clique_bouton_defaut();
  ajuster_a_la_largeur(w<QLabel>("nom_fichier"));
  w<QLineEdit>("entry2")->installEventFilter(
      new InvitationSelectionnee(w<QLineEdit>("entry2"), q(kDescriptionParDefaut)));

  // The callback may run on the worker thread. A queued invocation defers check_queue to this
  // object's thread, where widgets may be touched, and check_queue must be invokable by name for
  // this.
  queue_msg_->brancher([this] {
    QMetaObject::invokeMethod(this, "check_queue", Qt::QueuedConnection);
  });
  w<QLabel>("message1")->clear();
  w<QLabel>("message2")->clear();

  ouvrir_connexion();
  // avant_accueil is given *connect_, so it is skipped when the connection failed.
  if (!err_bdb_ && avant_accueil) avant_accueil(*connect_);
  maj_ecr();
}

Arbrix::~Arbrix() {
  // Unplugged first, because a detached worker may still hold the queue and post tickets, and the
  // callback captures this.
  queue_msg_->debrancher();
  if (connect_ && connect_->connecte()) connect_->db_close();
}

QMainWindow* Arbrix::fenetre() const { return qobject_cast<QMainWindow*>(form_.racine()); }

// Returns nullptr when the connection is not open, for instance after importer() closed it for the
// worker.
Sql* Arbrix::connexion() { return connect_ && connect_->connecte() ? connect_.get() : nullptr; }

void Arbrix::ouvrir_connexion() {
  // The Sql object is created once. Later calls, from import_fermer, only run db_init on it again.
  if (!connect_) connect_ = creer_sql(db_prm_.dialecte);
  const std::string resultat = connect_->db_init(db_prm_);
  // Any result other than the exact text "ok" counts as a failure. maj_accueil then reads nothing
  // from the store, and message1 keeps the error.
  err_bdb_ = resultat != "ok";
  if (err_bdb_) {
    w<QLabel>("message1")->setText(QString::fromUtf8(kMsgConnexionImpossible));
    w<QPushButton>("btn_ask_import")->setEnabled(false);
  }
}

void Arbrix::run() {
  // Returns at once when menu_quitter already ran, so a quit window is not shown again.
  if (quitte_) return;
  fenetre()->show();
  // A local loop rather than the application's: menu_quitter stops it through boucle_, and run()
  // then returns.
  QEventLoop boucle;
  boucle_ = &boucle;
  boucle.exec();
}

std::vector<QAction*> Arbrix::entrees_outils() const {
  std::vector<QAction*> entrees = {Form::entree(menu_fichier_, "Anonymiser le gedcom"),
                                   Form::entree(menu_listes_, "Ascendances"),
                                   Form::entree(menu_listes_, "Eventuels enfants naturels"),
                                   Form::entree(menu_listes_, "Contrôle des dates")};
  // Entries absent from the menus come back null and are dropped, so callers need not check.
  std::erase(entrees, nullptr);
  return entrees;
}

void Arbrix::activer_outils(bool actif) {
  for (QAction* entree : entrees_outils()) {
    // An entry is enabled only when actif is true and a command is connected to it. Entries
    // without a tool therefore stay disabled.
    entree->setEnabled(actif && Form::commande_connectee(entree));
  }
}

// ---- screens

void Arbrix::maj_ecr() {
  w<QFrame>("fr_accueil")->setVisible(fr_active_ == Ecran::Accueil);
  w<QFrame>("fr_import")->setVisible(fr_active_ == Ecran::Import);
  w<QFrame>("fr_renom")->setVisible(fr_active_ == Ecran::Renommer);
  switch (fr_active_) {
    case Ecran::Accueil:
      maj_accueil();
      break;
    case Ecran::Import:
      // The import screen is prepared by btn_nouvelle, so nothing is refreshed here.
      break;
    case Ecran::Renommer:
      w<QLabel>("lbl_m_descr")->setText(q(" " + bdd_descr_ + " "));
      break;
  }
}

void Arbrix::maj_accueil() {
  // Both buttons are enabled again only when at least one dataset exists. On a connection failure
  // they stay disabled.
  w<QPushButton>("bt_suppr")->setEnabled(false);
  w<QPushButton>("bt_renom")->setEnabled(false);
  if (err_bdb_) return;

  const InfosBdd infos = connect_->infos_bdd();
  nbr_bd_ = infos.nbr;
  id_db_ = infos.id_encours;
  bdd_descr_ = infos.descr;
  lst_id_ = infos.id;
  // choix_bdd maps the combo's position to lst_id_, so infos.liste and infos.id are taken to be in
  // the same order.
  cbox_ndx_ = infos.idx;

  QString date, nbr_ind, nbr_uni;
  if (nbr_bd_ > 0) {
    w<QPushButton>("bt_suppr")->setEnabled(true);
    w<QPushButton>("bt_renom")->setEnabled(true);
    date = q(infos.date);
    nbr_ind = QString::number(connect_->nbr_ind(id_db_));
    nbr_uni = QString::number(connect_->nbr_uni(id_db_));
  }
  auto* combo = w<QComboBox>("combobox1");
  combo->clear();
  for (const std::string& descr : infos.liste) combo->addItem(q(descr));
  // cbox_ndx_ selects the current dataset, and only when there are items to select.
  if (combo->count() > 0) combo->setCurrentIndex(cbox_ndx_);
  w<QLabel>("lbl_date")->setText(date);
  w<QLabel>("lbl_nbr_ind")->setText(nbr_ind);
  w<QLabel>("lbl_nbr_uni")->setText(nbr_uni);
  w<QLabel>("message1")->setText(q(message_accueil(nbr_bd_)));
  // Each visit to the home screen clears the previous file choice and re-enables both import
  // buttons.
  reinitialiser_choix_fichier();
}

void Arbrix::reinitialiser_choix_fichier() {
  w<QPushButton>("btn_import")->setEnabled(true);
  w<QPushButton>("btn_fichier")->setEnabled(true);
  // An empty path clears both the tooltip and the shown text.
  montrer_chemin(w<QLabel>("nom_fichier"), {});
}

void Arbrix::choix_bdd() {
  if (nbr_bd_ == 0 || err_bdb_) return;
  const int position = w<QComboBox>("combobox1")->currentIndex();
  // Guards against an empty combo (-1) or a list out of step with lst_id_.
  if (position < 0 || position >= static_cast<int>(lst_id_.size())) return;
  id_db_ = lst_id_[position];
  // The choice is stored before the redraw, so maj_accueil reads it back as the current dataset.
  connect_->trace_bdd_act(id_db_);
  fr_active_ = Ecran::Accueil;
  maj_ecr();
}

void Arbrix::btn_renom() {
  // The rename entry bound to mod_reponse starts with the current description.
  form_.fixer_variable("mod_reponse", q(bdd_descr_));
  w<QLabel>("msg_modif")->clear();
  fr_active_ = Ecran::Renommer;
  maj_ecr();
  Form::donner_focus(w<QFrame>("fr_renom"));
}

void Arbrix::btn_r_ok() {
  // The typed text is stored as it is; the home screen then shows the new description.
  connect_->bdd_renom(id_db_, form_.variable("mod_reponse").toString().toStdString());
  fr_active_ = Ecran::Accueil;
  maj_ecr();
}

void Arbrix::btn_r_abandon() {
  fr_active_ = Ecran::Accueil;
  maj_ecr();
}

void Arbrix::btn_suppr() {
  const QString programme = Form::chemin_ressource("arbrix_suppr");
  // The separate deletion program is awaited, and the home screen is then redrawn so that it
  // reflects what was removed.
  desktop_.executer_et_attendre(programme.toStdString(), {});
  if (quitte_) return;  // the window was closed meanwhile
  fr_active_ = Ecran::Accueil;
  maj_ecr();
}

// ---- import screen

void Arbrix::btn_nouvelle() {
  fr_active_ = Ecran::Import;
  maj_ecr();
  w<QLabel>("message3")->clear();
  w<QLabel>("message2")->clear();
  // Any earlier choice is forgotten, so each import starts from a fresh file choice.
  fichier_gedcom_.clear();
  Form::donner_focus(w<QFrame>("fr_import"));
}

void Arbrix::choix_fichier() {
  const Desktop::ChoixFichier demande{dossier_initial(*connect_), "fichier GEDCOM", "*.ged",
                                      "** Sélectionner un fichier GEDCOM (.ged) **"};
  const std::optional<std::string> choisi = desktop_.choisir_fichier(demande);
  auto* message2 = w<QLabel>("message2");
  auto* bouton_import = w<QPushButton>("btn_import");
  // A cancelled chooser clears the message and leaves the import button usable.
  if (!choisi) {
    message2->clear();
    bouton_import->setEnabled(true);
    return;
  }
  fichier_gedcom_ = *choisi;
  montrer_chemin(w<QLabel>("nom_fichier"), q(fichier_gedcom_));
  // The path stays shown even when refused, so the user sees what was rejected. fichier_gedcom_ is
  // cleared so that importer cannot use it.
  if (!extension_ged(fichier_gedcom_)) {
    message2->setText(q(kMsgExtension));
    bouton_import->setEnabled(false);
    fichier_gedcom_.clear();
    return;
  }
  // Only an accepted file's folder is passed on to be remembered; dossier_initial reads it back
  // next time.
  retenir_dossier(*connect_, fichier_gedcom_);
  message2->clear();
  bouton_import->setEnabled(true);
}

void Arbrix::importer() {
  const std::string description = form_.variable("var_descr").toString().toStdString();
  // An empty refusal means the request is accepted. Otherwise its text is shown and no dataset is
  // created.
  const std::string refus = verifier_demande_import(fichier_gedcom_, description);
  auto* message2 = w<QLabel>("message2");
  if (!refus.empty()) {
    message2->setText(q(refus));
    return;
  }
  message2->clear();

  const Id nouveau =
      creer_jeu_import(*connect_, description, form_.variable("est_bdd_dft").toBool());
  // An id of 0 means the dataset could not be created.
  if (nouveau == 0) {
    message2->setText(QString::fromUtf8(kMsgJeuNonCree));
    return;
  }
  id_db_ = nouveau;
  // The connection is closed before the worker starts, because the worker opens its own from prm.
  // Meanwhile connexion() returns nullptr and the tools are disabled.
  connect_->db_close();
  activer_outils(false);
  w<QPushButton>("btn_import")->setEnabled(false);
  w<QLabel>("message3")->setText(QStringLiteral("Importation en cours, patience..."));
  emit progression(w<QLabel>("message3")->text());
  w<QPushButton>("btn_fichier")->setEnabled(false);
  // The close button comes back only with the final ticket, in check_queue.
  w<QPushButton>("btn_imp_fermer")->setEnabled(false);

  // The worker owns its connection (opened by the import) and shares only the
  // queue with this window; it must not outlive the queue it writes to.
  *worker_actif_ = true;
  // The lambda captures copies and shared pointers, never this, so the window may be destroyed
  // while the worker runs.
  std::thread([prm = db_prm_, id = nouveau, chemin = fichier_gedcom_, file = queue_msg_,
               actif = worker_actif_] {
    try {
      arbrix::importer(prm, id, chemin, file.get());
    } catch (const std::exception& e) {
      file->envoyer({TicketPurpose::IMPORT_FINISHED,
                     std::string("Importation interrompue : ") + e.what()});
    }
    *actif = false;
  }).detach();
}

void Arbrix::check_queue() {
  // One ticket is handled per call; an empty queue leaves the screen unchanged.
  const std::optional<Ticket> ticket = queue_msg_->prendre();
  if (!ticket) return;
  auto* message3 = w<QLabel>("message3");
  // Any type other than UPDATE_PROGRESS_TEXT is treated as the end of the import.
  if (ticket->ticket_type == TicketPurpose::UPDATE_PROGRESS_TEXT) {
    message3->setText(q(ticket->ticket_value));
  } else {
    // An import that stopped early says where and why instead of "terminée".
    message3->setText(ticket->ticket_value.empty() ? QString::fromUtf8(kMsgTerminee)
                                                   : q(ticket->ticket_value));
    w<QPushButton>("btn_imp_fermer")->setEnabled(true);
    w<QPushButton>("btn_imp_fermer")->setFocus(Qt::OtherFocusReason);
  }
  // Each shown text is also emitted, the final one included.
  emit progression(message3->text());
}

void Arbrix::import_fermer() {
  // Closes the connection if it is open, then runs db_init again so that the new dataset is read.
  if (connect_->connecte()) connect_->db_close();
  ouvrir_connexion();
  activer_outils(true);
  fr_active_ = Ecran::Accueil;
  // The description is reset to the invitation, which InvitationSelectionnee selects when the
  // entry takes the focus.
  form_.fixer_variable("var_descr", q(kDescriptionParDefaut));
  maj_ecr();
}

// ---- menus

void Arbrix::menu_apropos() { APropos::ouvrir(fenetre(), desktop_); }

void Arbrix::menu_quitter() {
  // The guard makes repeated calls harmless. quitte_ also stops run() and the end of btn_suppr.
  if (quitte_) return;
  quitte_ = true;
  if (connect_ && connect_->connecte()) connect_->db_close();
  fenetre()->hide();
  // boucle_ is null until run() starts, and then only the window is hidden.
  if (boucle_) boucle_->quit();
}

bool Arbrix::eventFilter(QObject* objet, QEvent* evenement) {
  // The base result is returned, so the Close event still reaches the window as usual.
  if (objet == form_.racine() && evenement->type() == QEvent::Close) menu_quitter();
  return QObject::eventFilter(objet, evenement);
}

}  // namespace arbrix
