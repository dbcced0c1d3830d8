#include "gui/a_propos_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QtTest/QTest>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include "desktop_enregistreur.h"

namespace arbrix {
namespace {

TEST(AboutBox, TextSizeLogoAndClose) {
  DesktopEnregistreur desktop;
  QPointer<APropos> fenetre = APropos::ouvrir(nullptr, desktop);
  ASSERT_FALSE(fenetre.isNull());
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(fenetre->windowTitle(), "Arbrix - à propos");
  EXPECT_EQ(fenetre->bloc_texte()->text(),
            QString("** Arbrix **\nVersion 0.9.15\n20/04/2024\n\nRéalisation\n") +
                QString::fromUtf8(APropos::kCredit));
  // Not resizable: its minimum and maximum are the requested size.
  EXPECT_EQ(fenetre->minimumSize(), QSize(400, 380));
  EXPECT_EQ(fenetre->maximumSize(), QSize(400, 380));
  EXPECT_EQ(fenetre->size(), QSize(400, 380));
  // The logo's area has the image's own size.
  const QPixmap logo = fenetre->logo()->pixmap();
  ASSERT_FALSE(logo.isNull());
  EXPECT_EQ(fenetre->logo()->size(), logo.size());
  EXPECT_FALSE(fenetre->windowIcon().isNull());

  auto* fermer = fenetre->findChild<QPushButton*>("btn_fermer");
  ASSERT_NE(fermer, nullptr);
  EXPECT_EQ(QString(fermer->text()).remove(QChar('&')), "Fermer");
  fermer->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenetre.isNull());
}

TEST(AboutBox, TheCloseButtonHasTheFocusAndEscapeCloses) {
  DesktopEnregistreur desktop;
  QPointer<APropos> fenetre = APropos::ouvrir(nullptr, desktop);
  ASSERT_FALSE(fenetre.isNull());
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  EXPECT_EQ(QApplication::focusWidget(), fenetre->findChild<QPushButton*>("btn_fermer"));
  QTest::keyClick(fenetre, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenetre.isNull());
}

}  // namespace
}  // namespace arbrix
