#ifndef ARBRIX_GUI_FORM_WINDOW_H_
#define ARBRIX_GUI_FORM_WINDOW_H_

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QPointer>
#include <functional>
#include <stdexcept>
#include <string_view>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace arbrix {

// The windows of Arbrix, and how each one is built.
//
// A window is a class built from its form, a Qt Designer file
// `<program folder>/<nom>.ui` loaded at run time (Form). In its constructor
// it looks up once every widget it uses, by objectName, and keeps the
// pointers; it binds the form's variables; it connects every `command` of
// the form to one of its slots (Form::connecter), and a command that names
// no slot is an error, in every window alike. A main-window menu entry that
// opens a tool window is served by the table of tool windows instead
// (outils_window.h). The window shows what core functions give and holds no
// logic a test would want to call without it. It talks to the user through
// Desktop only (message boxes, questions, file choosers, viewers, programs),
// which tests replace by a recording fake. Long work runs as a task the
// window owns (TacheFenetre, tache_fenetre.h): inputs copied in, progress
// and one result delivered on the GUI thread, stopped and waited for when the
// window goes. A child window opens centred over its parent (Form::montrer).
// The application's event loop is the only one; dialogs that give an answer
// to their caller run modal (QDialog::exec).

// A UTF-8 text of core for a widget.
inline QString q(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// A window's form. Widgets are found by objectName. A widget or action whose
// dynamic property `command` names a slot of the window calls that slot when
// it is clicked, triggered or chosen. A form variable is the dynamic property
// `variable` on the widgets that hold it (line edits: their text; check
// boxes: their state; radio buttons: the `value` of the checked one).
class Form {
 public:
  // How the form's top-level widget is given.
  enum class Racine {
    TelleQuelle,  // as the file makes it
    // Inside a QDialog that takes the form's name, title and size, so that
    // a form built as a plain window runs as a modal dialog. Its push
    // buttons keep the default marks of the file (screens swapped in place
    // each mark their own) and none becomes default by taking the focus.
    Dialogue
  };

  // Loads the file; throws std::runtime_error when it is missing or invalid.
  explicit Form(const QString& nom, QWidget* parent = nullptr, Racine racine = Racine::TelleQuelle);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The folder of the forms and images: beside the running program in the
  // build tree, share/arbrix of an installed prefix (dossier_des_donnees).
  static QString dossier_donnees();
  // <data folder>/<fichier>.
  static QString chemin_ressource(const QString& fichier);

  // The form's top-level widget. Without a parent it is deleted with the Form.
  QWidget* racine() const { return racine_.data(); }

  // The object named `nom`; throws std::runtime_error when missing.
  template <class T>
  T* objet(const QString& nom) const {
    T* o = racine_->findChild<T*>(nom);
    if (o == nullptr && racine_->objectName() == nom) o = qobject_cast<T*>(racine_.data());
    if (o == nullptr) throw std::runtime_error("objet absent du formulaire : " + nom.toStdString());
    return o;
  }

  // Every command the form's widgets and actions carry, sorted, once each.
  QStringList commandes() const;
  // The widgets and actions that carry `commande`.
  QList<QObject*> porteurs_commande(const QString& commande) const;
  // Calls `action` when an object carrying `commande` is clicked, triggered or
  // chosen. Throws std::runtime_error when no object carries it.
  void brancher(const QString& commande, std::function<void()> action);
  // Disables the objects that carry `commande` (a tool this version does not
  // have): the command is served, by nothing. Throws when no object carries it.
  void desactiver(const QString& commande);
  // Connects every command not yet served (brancher, desactiver) to the slot
  // of that name of `cible` (a slot without arguments). Throws
  // std::runtime_error naming the commands that `cible` has no slot for.
  void connecter(QObject* cible);
  // Whether the widget or action carries a command that was connected.
  static bool commande_connectee(const QObject* objet);

  QVariant variable(const QString& nom) const;
  void fixer_variable(const QString& nom, const QVariant& valeur);

  // A cascade of the menu bar found by its label (mnemonic "&" ignored), and
  // an entry of a menu found by its label; nullptr when absent.
  QMenu* menu(const QString& libelle) const;
  static QAction* entree(const QMenu* menu, const QString& libelle);

  // Enter (Return or the keypad's Enter) anywhere in the form's window clicks
  // the push button that has the focus or, failing that, the first default
  // push button (property `default`) that is shown and enabled; nothing when
  // there is none. Frames swapped in place each mark their own default button,
  // so Enter follows the screen shown.
  void entree_clique_bouton_defaut();
  // The button Enter would click now, or nullptr.
  QPushButton* bouton_pour_entree() const;
  // Shows a window. A child window (one with a parent) is first centred over
  // its parent's window, on the parent's screen.
  static void montrer(QWidget* fenetre);
  // Puts the keyboard focus on the first enabled text entry of `cadre` (its
  // text selected, so typing replaces it) or, without one, on its first
  // default push button: a screen just shown never leaves the focus on a
  // button of the screen it replaced.
  static void donner_focus(QWidget* cadre);
  // Shows a label in the warning colour of its form's style sheet (the
  // dynamic property `avertissement`), or not.
  static void marquer_avertissement(QLabel* etiquette, bool avertissement);
  // The form's window deletes itself when it is closed, and `objet` (the
  // window class that holds this Form) after it. `objet` is not made a child
  // of the window: the window would delete it, and with it this Form, while
  // deleting its own children.
  void supprimer_avec_fenetre(QObject* objet);

 private:
  QList<QObject*> porteurs(const QString& variable) const;
  QList<QObject*> objets() const;

  QPointer<QWidget> racine_;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_FORM_WINDOW_H_
