#ifndef ARBRIX_APP_DESKTOP_H_
#define ARBRIX_APP_DESKTOP_H_

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "util/statut.h"

namespace arbrix {

// The desktop services the windows use, behind one interface so that tests
// can record them instead of blocking on a modal box or opening a viewer.
// Every call is made from the GUI thread. Texts are UTF-8.
class Desktop {
 public:
  enum class Genre { Info, Avertissement, Erreur };

  struct ChoixFichier {
    std::string dossier_initial;
    std::string nom_filtre;    // e.g. "fichier GEDCOM"
    std::string motif_filtre;  // e.g. "*.ged"
    std::string titre;
  };

  virtual ~Desktop() = default;

  // Shows a modal message box with one "OK" button and returns when it is closed.
  virtual void message(Genre genre, const std::string& titre, const std::string& texte) = 0;

  // Asks a yes/no question in a modal box; true for yes. No is the default
  // answer (Enter, Escape, closing the box).
  virtual bool question(const std::string& titre, const std::string& texte) = 0;

  // Lets the user pick an existing file; nullopt when the choice is cancelled.
  virtual std::optional<std::string> choisir_fichier(const ChoixFichier& choix) = 0;

  // Lets the user name a file to write, in dossier_initial; an existing file
  // is replaced only once the user has confirmed it. nullopt when cancelled.
  virtual std::optional<std::string> choisir_fichier_a_ecrire(const ChoixFichier& choix) = 0;

  // Lets the user pick an existing folder, starting in dossier_initial,
  // under `titre`; nullopt when the choice is cancelled.
  virtual std::optional<std::string> choisir_dossier(const std::string& dossier_initial,
                                                     const std::string& titre) = 0;

  // Opens the file with the desktop's default application for its type,
  // without waiting. True when an application took it; false when none
  // could (none is known for its type, or none could be started), and
  // always when the environment variable ARBRIX_NO_VIEWER is "1" (nothing
  // is then started).
  virtual bool ouvrir_fichier(const std::string& chemin) = 0;

  // Shows the folder in the desktop's file manager, without waiting; true
  // and false as for ouvrir_fichier.
  virtual bool ouvrir_dossier(const std::string& chemin) = 0;

  // Called once with a program's exit status (-1 when it could not be
  // started or did not end normally).
  using FinProgramme = std::function<void(int statut)>;

  // Runs a program as a separate process and returns without waiting; `fin`
  // is called with its exit status once it has ended, from the event loop
  // (at once when it could not be started). Its output is discarded. The
  // shown windows take no input meanwhile.
  virtual void lancer(const std::string& programme, const std::vector<std::string>& arguments,
                      FinProgramme fin) = 0;
};

// The box a failure of kind `code` is shown in: an error for what failed
// (a file, the store), a warning for what the user can mend or chose (the
// input, a limit, a stop), information otherwise.
Desktop::Genre genre_boite(Code code);

// True when ARBRIX_NO_VIEWER is set to "1": files and folders are then never
// handed to a viewer or a file manager.
bool visionneuse_desactivee();

}  // namespace arbrix

#endif  // ARBRIX_APP_DESKTOP_H_
