#include "app/form_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
#include <QShortcut>
#include <QUiLoader>

namespace arbrix {

namespace {

constexpr char kCommande[] = "command";
constexpr char kVariable[] = "variable";
constexpr char kValeur[] = "value";
constexpr char kConnectee[] = "_arbrix_commande_connectee";

QString sans_raccourci(QString libelle) {
  libelle.remove('&');
  return libelle.trimmed();
}

bool a_slot(const QObject* cible, const QString& nom) {
  const QByteArray signature = QMetaObject::normalizedSignature((nom + "()").toLatin1());
  return cible->metaObject()->indexOfSlot(signature.constData()) >= 0;
}

// Calls the slot when the object's own signal fires; false for objects that
// have no signal to give.
bool brancher(QObject* objet, QObject* cible, const QByteArray& slot) {
  auto appel = [cible, slot] { QMetaObject::invokeMethod(cible, slot.constData()); };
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

void desactiver(QObject* objet) {
  if (auto* w = qobject_cast<QWidget*>(objet)) w->setEnabled(false);
  if (auto* a = qobject_cast<QAction*>(objet)) a->setEnabled(false);
}

}  // namespace

Form::Form(const QString& nom, QWidget* parent) {
  const QString chemin = chemin_ressource(nom + ".ui");
  QFile fichier(chemin);
  if (!fichier.open(QFile::ReadOnly)) {
    throw std::runtime_error("formulaire introuvable : " + chemin.toStdString());
  }
  QUiLoader chargeur;
  chargeur.setWorkingDirectory(QDir(dossier_programme()));
  racine_ = chargeur.load(&fichier, parent);
  if (racine_ == nullptr) {
    throw std::runtime_error("formulaire illisible : " + chemin.toStdString() + " : " +
                             chargeur.errorString().toStdString());
  }
}

Form::~Form() {
  if (racine_ && racine_->parent() == nullptr) delete racine_.data();
}

QString Form::dossier_programme() { return QCoreApplication::applicationDirPath(); }

QString Form::chemin_ressource(const QString& fichier) {
  return QDir(dossier_programme()).filePath(fichier);
}

QStringList Form::connecter(QObject* cible) {
  QStringList absentes;
  QList<QObject*> objets = racine_->findChildren<QObject*>();
  objets.prepend(racine_);
  for (QObject* objet : objets) {
    const QString commande = objet->property(kCommande).toString();
    if (commande.isEmpty() || commande_connectee(objet)) continue;
    if (!a_slot(cible, commande)) {
      if (!absentes.contains(commande)) absentes << commande;
      desactiver(objet);
      continue;
    }
    if (brancher(objet, cible, commande.toLatin1())) objet->setProperty(kConnectee, true);
  }
  return absentes;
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
