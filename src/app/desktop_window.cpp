#include "app/desktop_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QTranslator>
#include <QUrl>

namespace arbrix {

namespace {

QString q(const std::string& texte) { return QString::fromStdString(texte); }

QMessageBox::Icon icone(Desktop::Genre genre) {
  switch (genre) {
    case Desktop::Genre::Info: return QMessageBox::Information;
    case Desktop::Genre::Avertissement: return QMessageBox::Warning;
    case Desktop::Genre::Erreur: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void DesktopQt::message(Genre genre, const std::string& titre, const std::string& texte) {
  QMessageBox boite(icone(genre), q(titre), q(texte), QMessageBox::Ok,
                    QApplication::activeWindow());
  boite.exec();
}

std::optional<std::string> DesktopQt::choisir_fichier(const ChoixFichier& choix) {
  const QString filtre = q(choix.nom_filtre) + " (" + q(choix.motif_filtre) + ")";
  const QString chemin = QFileDialog::getOpenFileName(
      QApplication::activeWindow(), q(choix.titre), q(choix.dossier_initial), filtre);
  if (chemin.isEmpty()) return std::nullopt;
  return chemin.toStdString();
}

void DesktopQt::ouvrir_fichier(const std::string& chemin) {
  if (visionneuse_desactivee()) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(q(chemin)));
}

int DesktopQt::executer_et_attendre(const std::string& programme,
                                    const std::vector<std::string>& arguments) {
  QStringList args;
  for (const auto& a : arguments) args << q(a);
  QProcess processus;
  processus.setProcessChannelMode(QProcess::MergedChannels);
  processus.setStandardOutputFile(QProcess::nullDevice());
  processus.start(q(programme), args);
  if (!processus.waitForStarted(-1)) return -1;
  processus.waitForFinished(-1);
  if (processus.exitStatus() != QProcess::NormalExit) return -1;
  return processus.exitCode();
}

void installer_traduction_qt() {
  auto* traduction = new QTranslator(QCoreApplication::instance());
  if (traduction->load(QLocale(QLocale::French), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(traduction);
  }
}

}  // namespace arbrix
