#ifndef ARBRIX_GUI_DESKTOP_WINDOW_H_
#define ARBRIX_GUI_DESKTOP_WINDOW_H_

#include <optional>
#include <string>

#include "app/desktop.h"

namespace arbrix {

// The real desktop: Qt message boxes and file dialog (owned by the active
// window), xdg-open through QDesktopServices, QProcess for programs. While a
// program runs, the shown windows are disabled: they take no input but are
// still painted, served by the application's own event loop.
//
// A file or folder is opened only when the desktop has an application for
// its type (application_par_defaut; when that cannot be asked, when xdg-open
// or its like can be started): xdg-open itself starts whatever the type,
// and says nothing back.
class DesktopQt : public Desktop {
 public:
  void message(Genre genre, const std::string& titre, const std::string& texte) override;
  bool question(const std::string& titre, const std::string& texte) override;
  std::optional<std::string> choisir_fichier(const ChoixFichier& choix) override;
  std::optional<std::string> choisir_fichier_a_ecrire(const ChoixFichier& choix) override;
  std::optional<std::string> choisir_dossier(const std::string& dossier_initial,
                                             const std::string& titre) override;
  bool ouvrir_fichier(const std::string& chemin) override;
  bool ouvrir_dossier(const std::string& chemin) override;
  void lancer(const std::string& programme, const std::vector<std::string>& arguments,
              FinProgramme fin) override;
};

// Whether the desktop names a default application for the MIME type
// `type_mime` ("application/pdf", "inode/directory"), as `xdg-mime query
// default` answers; nullopt when that cannot be asked (no xdg-mime on the
// PATH, or it fails).
std::optional<bool> application_par_defaut(const std::string& type_mime);

// Makes French the default locale and loads Qt's own French texts (buttons of
// message boxes, the file dialog), when the system has them, for the whole
// application, completed with the file types that they lack.
void installer_traduction_qt();

}  // namespace arbrix

#endif  // ARBRIX_GUI_DESKTOP_WINDOW_H_
