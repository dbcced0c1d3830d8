#include "gui/desktop_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <vector>

#include "gui/form_window.h"

namespace arbrix {

namespace {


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

bool DesktopQt::question(const std::string& titre, const std::string& texte) {
  QMessageBox boite(QMessageBox::Question, q(titre), q(texte), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
  boite.setDefaultButton(QMessageBox::No);
  boite.setEscapeButton(QMessageBox::No);
  return boite.exec() == QMessageBox::Yes;
}

namespace {

// Wide enough for long file names, their size, type and date: the name
// takes what the other columns leave.
void elargir(QFileDialog& dialogue) {
  dialogue.resize(dialogue.sizeHint().expandedTo(QSize(860, 520)));
  if (auto* vue = dialogue.findChild<QTreeView*>()) {
    vue->header()->setStretchLastSection(false);
    vue->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    vue->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

std::optional<std::string> choisir(const Desktop::ChoixFichier& choix,
                                   QFileDialog::AcceptMode mode) {
  const QString filtre = q(choix.nom_filtre) + " (" + q(choix.motif_filtre) + ")";
  QFileDialog dialogue(QApplication::activeWindow(), q(choix.titre), q(choix.dossier_initial),
                       filtre);
  dialogue.setAcceptMode(mode);
  dialogue.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
  elargir(dialogue);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialogue.selectedFiles().front().toStdString();
}

}  // namespace

std::optional<std::string> DesktopQt::choisir_fichier(const ChoixFichier& choix) {
  return choisir(choix, QFileDialog::AcceptOpen);
}

std::optional<std::string> DesktopQt::choisir_fichier_a_ecrire(const ChoixFichier& choix) {
  return choisir(choix, QFileDialog::AcceptSave);
}

std::optional<std::string> DesktopQt::choisir_dossier(const std::string& dossier_initial,
                                                      const std::string& titre) {
  QFileDialog dialogue(QApplication::activeWindow(), q(titre), q(dossier_initial));
  dialogue.setFileMode(QFileDialog::Directory);
  dialogue.setOption(QFileDialog::ShowDirsOnly);
  elargir(dialogue);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return std::nullopt;
  return dialogue.selectedFiles().front().toStdString();
}

std::optional<bool> application_par_defaut(const std::string& type_mime) {
  const QString xdg_mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdg_mime.isEmpty()) return std::nullopt;
  QProcess requete;
  requete.setStandardInputFile(QProcess::nullDevice());
  requete.start(xdg_mime, {QStringLiteral("query"), QStringLiteral("default"), q(type_mime)});
  // A shell script that reads a few small files: a guard, not a delay.
  if (!requete.waitForFinished(10000)) {
    requete.kill();
    requete.waitForFinished();
    return std::nullopt;
  }
  if (requete.exitStatus() != QProcess::NormalExit || requete.exitCode() != 0) return std::nullopt;
  return !requete.readAllStandardOutput().trimmed().isEmpty();
}

namespace {

// Hands `chemin` to the desktop's application for its type; see DesktopQt.
bool ouvrir_avec_application(const QString& chemin, const QString& type_mime) {
  if (visionneuse_desactivee()) return false;
  if (!application_par_defaut(type_mime.toStdString()).value_or(true)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

}  // namespace

bool DesktopQt::ouvrir_fichier(const std::string& chemin) {
  return ouvrir_avec_application(q(chemin), QMimeDatabase().mimeTypeForFile(q(chemin)).name());
}

bool DesktopQt::ouvrir_dossier(const std::string& chemin) {
  return ouvrir_avec_application(q(chemin), QStringLiteral("inode/directory"));
}

namespace {

// Disables the shown windows that take input; gives them, to enable again.
std::vector<QPointer<QWidget>> desactiver_fenetres() {
  std::vector<QPointer<QWidget>> desactivees;
  for (QWidget* fenetre : QApplication::topLevelWidgets()) {
    if (fenetre->isVisible() && fenetre->isEnabled()) {
      fenetre->setEnabled(false);
      desactivees.emplace_back(fenetre);
    }
  }
  return desactivees;
}

}  // namespace

void DesktopQt::lancer(const std::string& programme, const std::vector<std::string>& arguments,
                       FinProgramme fin) {
  QStringList args;
  for (const auto& a : arguments) args << q(a);
  auto* processus = new QProcess;
  processus->setProcessChannelMode(QProcess::MergedChannels);
  processus->setStandardOutputFile(QProcess::nullDevice());
  // The windows take no input until the program has ended, but they keep
  // being painted and the desktop does not see them hang.
  auto desactivees = std::make_shared<std::vector<QPointer<QWidget>>>();
  auto terminer = [processus, desactivees, fin = std::move(fin)](int statut) {
    for (const QPointer<QWidget>& fenetre : *desactivees) {
      if (fenetre) fenetre->setEnabled(true);
    }
    processus->deleteLater();
    if (fin) fin(statut);
  };
  QObject::connect(processus, &QProcess::finished, processus,
                   [processus, terminer](int code, QProcess::ExitStatus etat) {
                     if (processus->property("_arbrix_fini").toBool()) return;
                     processus->setProperty("_arbrix_fini", true);
                     terminer(etat == QProcess::NormalExit ? code : -1);
                   });
  QObject::connect(processus, &QProcess::errorOccurred, processus,
                   [processus, terminer](QProcess::ProcessError erreur) {
                     if (erreur != QProcess::FailedToStart) return;
                     processus->setProperty("_arbrix_fini", true);
                     terminer(-1);
                   });
  *desactivees = desactiver_fenetres();
  processus->start(q(programme), args);
}

namespace {

// The few texts of Qt's file icon provider that the French translations of
// Qt 6.4 leave in English (the file chooser's "Type" column).
class TraductionTypesFichier : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* contexte, const char* source, const char* desambiguation,
                    int n) const override {
    Q_UNUSED(desambiguation);
    Q_UNUSED(n);
    if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0) return {};
    static const std::pair<const char*, const char*> kTextes[] = {
        {"Folder", "Dossier"}, {"Drive", "Lecteur"},     {"Shortcut", "Raccourci"},
        {"File", "Fichier"},   {"Unknown", "Inconnu"}, {"%1 File", "Fichier %1"},
    };
    for (const auto& [anglais, francais] : kTextes) {
      if (qstrcmp(source, anglais) == 0) return QString::fromUtf8(francais);
    }
    return {};
  }
};

}  // namespace

void installer_traduction_qt() {
  // Dates and file types in Qt's dialogs follow the default locale.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  auto* traduction = new QTranslator(QCoreApplication::instance());
  if (traduction->load(QLocale(QLocale::French), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(traduction);
  }
  QCoreApplication::installTranslator(new TraductionTypesFichier(QCoreApplication::instance()));
}

}  // namespace arbrix
