#ifndef ARBRIX_GUI_OUTILS_WINDOW_H_
#define ARBRIX_GUI_OUTILS_WINDOW_H_

#include <QString>
#include <functional>
#include <vector>

#include "lists/lecture_echouee.h"
#include "storage/sql.h"

class QWidget;

namespace arbrix {

class AnnonceJeuActif;
class Desktop;

// What a tool window says when it cannot open its connection.
inline constexpr const char* kMsgOutilSansConnexion =
    "La connexion à la base de données est impossible !";

// What a tool window says when the dataset it opened on is no longer the
// active one (another was chosen, or it was deleted): it then closes.
inline constexpr const char* kTitreJeuChange = "Jeu de données changé";
inline constexpr const char* kMsgJeuChange =
    "Le jeu de données de cette fenêtre n'est plus le jeu de données actif "
    "(un autre a été choisi, ou il a été supprimé).\n"
    "Rien n'est créé à partir de lui : la fenêtre se ferme.";

// What a tool window receives when the main window opens it.
struct ContexteOutil {
  QWidget* parent;       // the main window: the tool opens as its child, over it
  ParamsConnexion prm;   // the store, for the tool's own connection
  Desktop& desktop;
  // Says when the active dataset may have changed; null when nothing does
  // (a window opened alone).
  AnnonceJeuActif* annonce = nullptr;
};

// A tool window of the main window's menus, under the `command` of its entry.
struct Outil {
  QString commande;
  // The tool reads the active dataset: its entry is out of reach while an
  // import writes a new one.
  bool lit_le_jeu;
  // Opens the window. Empty while this version has no such window: the entry
  // stays greyed.
  std::function<void(const ContexteOutil&)> ouvrir;
};
using Outils = std::vector<Outil>;

// The tool windows of Arbrix. A new tool window is one line here.
Outils outils_arbrix();

}  // namespace arbrix

#endif  // ARBRIX_GUI_OUTILS_WINDOW_H_
