#include "gui/form_window.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QUiLoader>
#include <QVBoxLayout>

#include "util/programme.h"

namespace arbrix {

namespace {

constexpr char kCommande[] = "command";
constexpr char kVariable[] = "variable";
constexpr char kValeur[] = "value";
constexpr char kConnectee[] = "_arbrix_commande_connectee";
constexpr char kServie[] = "_arbrix_commande_servie";

QString sans_raccourci(QString libelle) {
  libelle.remove('&');
  return libelle.trimmed();
}

bool a_slot(const QObject* cible, const QString& nom) {
  const QByteArray signature = QMetaObject::normalizedSignature((nom + "()").toLatin1());
  return cible->metaObject()->indexOfSlot(signature.constData()) >= 0;
}

// Calls `appel` when the object's own signal fires; false for objects that
// have no signal to give.
bool relier(QObject* objet, QObject* cible, const std::function<void()>& appel) {
  if (auto* bouton = qobject_cast<QAbstractButton*>(objet)) {
    QObject::connect(bouton, &QAbstractButton::clicked, cible, appel);
  } else if (auto* action = qobject_cast<QAction*>(objet)) {
    QObject::connect(action, &QAction::triggered, cible, appel);
  } else if (auto* combo = qobject_cast<QComboBox*>(objet)) {
    QObject::connect(combo, &QComboBox::activated, cible, appel);
  } else if (auto* liste = qobject_cast<QListWidget*>(objet)) {
    QObject::connect(liste, &QListWidget::itemSelectionChanged, cible, appel);
  } else {
    return false;
  }
  return true;
}

// `contenu`, loaded without a parent, inside a new dialog that takes its
// place as the form's window.
QDialog* dans_un_dialogue(QWidget* contenu, QWidget* parent) {
  auto* dialogue = new QDialog(parent);
  dialogue->setObjectName(contenu->objectName());
  contenu->setObjectName(contenu->objectName() + "_contenu");
  dialogue->setWindowTitle(contenu->windowTitle());
  dialogue->setMinimumSize(contenu->minimumSize());
  auto* disposition = new QVBoxLayout(dialogue);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(contenu);
  // The default marks were set outside any dialog, so all are kept; a
  // button that took the focus would otherwise make itself the only one.
  for (QPushButton* bouton : dialogue->findChildren<QPushButton*>()) bouton->setAutoDefault(false);
  dialogue->resize(contenu->size());
  return dialogue;
}

void desactiver(QObject* objet) {
  if (auto* w = qobject_cast<QWidget*>(objet)) w->setEnabled(false);
  if (auto* a = qobject_cast<QAction*>(objet)) a->setEnabled(false);
}

}  // namespace

Form::Form(const QString& nom, QWidget* parent, Racine racine) {
  const QString chemin = chemin_ressource(nom + ".ui");
  QFile fichier(chemin);
  if (!fichier.open(QFile::ReadOnly)) {
    throw std::runtime_error("formulaire introuvable : " + chemin.toStdString());
  }
  QUiLoader chargeur;
  chargeur.setWorkingDirectory(QDir(dossier_donnees()));
  QWidget* charge = chargeur.load(&fichier, racine == Racine::Dialogue ? nullptr : parent);
  if (charge == nullptr) {
    throw std::runtime_error("formulaire illisible : " + chemin.toStdString() + " : " +
                             chargeur.errorString().toStdString());
  }
  racine_ = racine == Racine::Dialogue ? dans_un_dialogue(charge, parent) : charge;
}

Form::~Form() {
  if (racine_ && racine_->parent() == nullptr) delete racine_.data();
}

QString Form::dossier_donnees() { return QString::fromStdString(dossier_des_donnees()); }

QString Form::chemin_ressource(const QString& fichier) { return dossier_donnees() + fichier; }

QList<QObject*> Form::objets() const {
  QList<QObject*> tous = racine_->findChildren<QObject*>();
  tous.prepend(racine_);
  return tous;
}

QStringList Form::commandes() const {
  QStringList liste;
  for (QObject* objet : objets()) {
    const QString commande = objet->property(kCommande).toString();
    if (!commande.isEmpty() && !liste.contains(commande)) liste << commande;
  }
  liste.sort();
  return liste;
}

QList<QObject*> Form::porteurs_commande(const QString& commande) const {
  QList<QObject*> trouves;
  for (QObject* objet : objets()) {
    if (objet->property(kCommande).toString() == commande) trouves << objet;
  }
  return trouves;
}

void Form::brancher(const QString& commande, std::function<void()> action) {
  const QList<QObject*> trouves = porteurs_commande(commande);
  if (trouves.isEmpty()) {
    throw std::runtime_error("commande absente du formulaire : " + commande.toStdString());
  }
  for (QObject* objet : trouves) {
    if (relier(objet, racine_.data(), action)) objet->setProperty(kConnectee, true);
  }
}

void Form::desactiver(const QString& commande) {
  const QList<QObject*> trouves = porteurs_commande(commande);
  if (trouves.isEmpty()) {
    throw std::runtime_error("commande absente du formulaire : " + commande.toStdString());
  }
  for (QObject* objet : trouves) {
    arbrix::desactiver(objet);
    objet->setProperty(kServie, true);
  }
}

void Form::connecter(QObject* cible) {
  QStringList inconnues;
  for (QObject* objet : objets()) {
    const QString commande = objet->property(kCommande).toString();
    if (commande.isEmpty() || commande_connectee(objet) || objet->property(kServie).toBool()) {
      continue;
    }
    if (!a_slot(cible, commande)) {
      if (!inconnues.contains(commande)) inconnues << commande;
      continue;
    }
    const QByteArray slot = commande.toLatin1();
    const bool relie =
        relier(objet, cible, [cible, slot] { QMetaObject::invokeMethod(cible, slot.constData()); });
    if (relie) objet->setProperty(kConnectee, true);
  }
  if (!inconnues.isEmpty()) {
    throw std::runtime_error("commande(s) sans opération dans " +
                             racine_->objectName().toStdString() + " : " +
                             inconnues.join(", ").toStdString());
  }
}

bool Form::commande_connectee(const QObject* objet) {
  return objet->property(kConnectee).toBool();
}

QList<QObject*> Form::porteurs(const QString& variable) const {
  QList<QObject*> trouves;
  for (QObject* objet : racine_->findChildren<QObject*>()) {
    if (objet->property(kVariable).toString() == variable) trouves << objet;
  }
  return trouves;
}

QVariant Form::variable(const QString& nom) const {
  for (QObject* objet : porteurs(nom)) {
    if (auto* radio = qobject_cast<QRadioButton*>(objet)) {
      if (radio->isChecked()) return radio->property(kValeur);
    } else if (auto* coche = qobject_cast<QCheckBox*>(objet)) {
      return coche->isChecked();
    } else if (auto* ligne = qobject_cast<QLineEdit*>(objet)) {
      return ligne->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(objet)) {
      return combo->currentText();
    } else if (auto* etiquette = qobject_cast<QLabel*>(objet)) {
      return etiquette->text();
    }
  }
  return {};
}

void Form::fixer_variable(const QString& nom, const QVariant& valeur) {
  for (QObject* objet : porteurs(nom)) {
    if (auto* radio = qobject_cast<QRadioButton*>(objet)) {
      if (radio->property(kValeur) == valeur) radio->setChecked(true);
    } else if (auto* coche = qobject_cast<QCheckBox*>(objet)) {
      coche->setChecked(valeur.toBool());
    } else if (auto* ligne = qobject_cast<QLineEdit*>(objet)) {
      ligne->setText(valeur.toString());
    } else if (auto* combo = qobject_cast<QComboBox*>(objet)) {
      combo->setCurrentText(valeur.toString());
    } else if (auto* etiquette = qobject_cast<QLabel*>(objet)) {
      etiquette->setText(valeur.toString());
    }
  }
}

QMenu* Form::menu(const QString& libelle) const {
  for (QMenuBar* barre : racine_->findChildren<QMenuBar*>()) {
    for (QAction* action : barre->actions()) {
      if (action->menu() != nullptr && sans_raccourci(action->text()) == libelle) {
        return action->menu();
      }
    }
  }
  return nullptr;
}

QAction* Form::entree(const QMenu* menu, const QString& libelle) {
  if (menu == nullptr) return nullptr;
  for (QAction* action : menu->actions()) {
    if (sans_raccourci(action->text()) == libelle) return action;
  }
  return nullptr;
}

void Form::entree_clique_bouton_defaut() {
  for (const auto touche : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* raccourci = new QShortcut(QKeySequence(touche), racine_.data());
    raccourci->setContext(Qt::WindowShortcut);
    QObject::connect(raccourci, &QShortcut::activated, racine_.data(), [this] {
      if (QPushButton* bouton = bouton_pour_entree()) bouton->click();
    });
  }
}

QPushButton* Form::bouton_pour_entree() const {
  auto utilisable = [this](const QPushButton* b) {
    return b != nullptr && b->isEnabled() && b->isVisibleTo(racine_.data());
  };
  auto* focus = qobject_cast<QPushButton*>(racine_->focusWidget());
  if (utilisable(focus)) return focus;
  for (QPushButton* bouton : racine_->findChildren<QPushButton*>()) {
    if (bouton->isDefault() && utilisable(bouton)) return bouton;
  }
  return nullptr;
}

void Form::montrer(QWidget* fenetre) {
  QWidget* parent = fenetre->parentWidget();
  if (parent != nullptr) {
    const QWidget* fenetre_parent = parent->window();
    fenetre->adjustSize();
    QRect cadre(QPoint(), fenetre->frameGeometry().size());
    cadre.moveCenter(fenetre_parent->frameGeometry().center());
    if (const QScreen* ecran = fenetre_parent->screen()) {
      // Kept on the screen; a window larger than the screen keeps its top left corner on it.
      const QRect dispo = ecran->availableGeometry();
      cadre.moveLeft(std::max(dispo.left(), std::min(cadre.left(), dispo.right() - cadre.width())));
      cadre.moveTop(std::max(dispo.top(), std::min(cadre.top(), dispo.bottom() - cadre.height())));
    }
    fenetre->move(cadre.topLeft());
  }
  fenetre->show();
}

void Form::marquer_avertissement(QLabel* etiquette, bool avertissement) {
  etiquette->setProperty("avertissement", avertissement);
  etiquette->style()->unpolish(etiquette);
  etiquette->style()->polish(etiquette);
}

void Form::supprimer_avec_fenetre(QObject* objet) {
  racine_->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(racine_.data(), &QObject::destroyed, objet, &QObject::deleteLater);
}

void Form::donner_focus(QWidget* cadre) {
  for (QLineEdit* ligne : cadre->findChildren<QLineEdit*>()) {
    if (ligne->isEnabled()) {
      ligne->setFocus(Qt::OtherFocusReason);
      ligne->selectAll();
      return;
    }
  }
  for (QPushButton* bouton : cadre->findChildren<QPushButton*>()) {
    if (bouton->isDefault() && bouton->isEnabled()) {
      bouton->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

}  // namespace arbrix
