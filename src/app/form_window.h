#ifndef ARBRIX_APP_FORM_WINDOW_H_
#define ARBRIX_APP_FORM_WINDOW_H_

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QPointer>
#include <stdexcept>

class QAction;
class QMenu;
class QPushButton;

namespace arbrix {

// A window's form: a Qt Designer file `<program folder>/<nom>.ui` loaded at
// run time. Widgets are found by objectName. A widget or action whose dynamic
// property `command` names a slot of the window calls that slot when it is
// clicked, triggered or chosen. A form variable is the dynamic property
// `variable` on the widgets that hold it (line edits: their text; check
// boxes: their state; radio buttons: the `value` of the checked one).
class Form {
 public:
  // Loads the file; throws std::runtime_error when it is missing or invalid.
  explicit Form(const QString& nom, QWidget* parent = nullptr);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The folder of the running program, where the forms and images lie.
  static QString dossier_programme();
  // <program folder>/<fichier>.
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

  // Connects every `command` of the form to the slot of that name of `cible`
  // (a slot without arguments). Returns the commands that `cible` does not
  // have; their widgets and actions are left unconnected and disabled.
  // Objects already connected are left alone, so a second target can serve
  // the commands that the first one lacked.
  QStringList connecter(QObject* cible);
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
  // Puts the keyboard focus on the first enabled text entry of `cadre` (its
  // text selected, so typing replaces it) or, without one, on its first
  // default push button: a screen just shown never leaves the focus on a
  // button of the screen it replaced.
  static void donner_focus(QWidget* cadre);

 private:
  QList<QObject*> porteurs(const QString& variable) const;

  QPointer<QWidget> racine_;
};

}  // namespace arbrix

#endif  // ARBRIX_APP_FORM_WINDOW_H_
