#include "gui/a_propos_window.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/desktop.h"
#include "gui/form_window.h"
#include "util/version.h"

namespace arbrix {

namespace {

QFrame* cadre(int largeur, int hauteur, int marge) {
  auto* f = new QFrame;
  f->setMinimumSize(largeur, hauteur);
  auto* disposition = new QVBoxLayout(f);
  disposition->setContentsMargins(marge, marge, marge, marge);
  return f;
}

QFont police_texte() {
  QFont police("Corbel", 11);
  police.setFamilies({"Corbel", "Carlito", "DejaVu Sans"});
  police.setStyleHint(QFont::SansSerif);
  police.setWeight(QFont::Normal);
  return police;
}

}  // namespace

QString APropos::texte() {
  return QStringLiteral("** Arbrix **\nVersion %1\n%2\n\nRéalisation\n%3")
      .arg(kVersionProgramme, kDateVersionProgramme, QString::fromUtf8(kCredit));
}

APropos* APropos::ouvrir(QWidget* parent, Desktop& desktop) {
  QPixmap icone, image_logo;
  for (const auto& [nom, image] : {std::pair{"a-ico.png", &icone}, {"a-logo.png", &image_logo}}) {
    const QString chemin = Form::chemin_ressource(nom);
    if (!image->load(chemin)) {
      desktop.message(Desktop::Genre::Erreur, "Oooops",
                      "Image introuvable ou illisible :\n" + chemin.toStdString());
      return nullptr;
    }
  }
  auto* fenetre = new APropos(parent, icone, image_logo);
  Form::montrer(fenetre);
  return fenetre;
}

APropos::APropos(QWidget* parent, const QPixmap& icone, const QPixmap& image_logo)
    : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(QIcon(icone));
  QApplication::setWindowIcon(QIcon(icone));
  setWindowTitle(QStringLiteral("Arbrix - à propos"));
  setFixedSize(400, 380);

  auto* grille = new QGridLayout(this);
  grille->setContentsMargins(0, 0, 0, 0);
  grille->setSpacing(0);

  auto* haut = cadre(380, 25, 0);
  haut->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  grille->addWidget(haut, 0, 0, 1, 2);

  auto* cadre_texte = cadre(150, 150, 20);
  bloc_texte_ = new QLabel(texte());
  bloc_texte_->setObjectName("bloc_texte");
  bloc_texte_->setFont(police_texte());
  bloc_texte_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  bloc_texte_->setWordWrap(true);
  cadre_texte->layout()->addWidget(bloc_texte_);
  grille->addWidget(cadre_texte, 1, 0);

  auto* cadre_logo = cadre(160, 160, 5);
  cadre_logo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  logo_ = new QLabel;
  logo_->setObjectName("logo");
  logo_->setPixmap(image_logo);
  logo_->setFixedSize(image_logo.size());
  cadre_logo->layout()->addWidget(logo_);
  cadre_logo->layout()->setAlignment(logo_, Qt::AlignCenter);
  grille->addWidget(cadre_logo, 1, 1);

  auto* bas = cadre(350, 60, 5);
  bas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* bouton = new QPushButton(QStringLiteral("&Fermer"));
  bouton->setObjectName("btn_fermer");
  bouton->setStyleSheet(
      "QPushButton { border: 2px groove #8a9a86; border-radius: 2px; padding: 4px 18px;"
      " text-align: left; }"
      "QPushButton:hover { border: 2px solid transparent; background: #e9f1e4; }");
  connect(bouton, &QPushButton::clicked, this, &APropos::fermer);
  // Enter, Space or Escape closes the box.
  bouton->setDefault(true);
  bouton->setFocus(Qt::OtherFocusReason);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &APropos::fermer);
  auto* disposition_bas = static_cast<QVBoxLayout*>(bas->layout());
  disposition_bas->addSpacing(15);
  disposition_bas->addWidget(bouton, 0, Qt::AlignHCenter | Qt::AlignTop);
  disposition_bas->addSpacing(15);
  grille->addWidget(bas, 2, 0, 1, 2);
  grille->setColumnStretch(0, 1);
  grille->setColumnStretch(1, 1);
  grille->setRowStretch(1, 1);
}

void APropos::fermer() { close(); }


}  // namespace arbrix
