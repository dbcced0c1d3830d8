#ifndef ARBRIX_GUI_ANNONCE_JEU_WINDOW_H_
#define ARBRIX_GUI_ANNONCE_JEU_WINDOW_H_

#include <QObject>

namespace arbrix {

// The main window's word to its tool windows that the active dataset may
// have changed: another one was chosen, one was deleted or imported. Each
// tool window then compares the store's active dataset with the one it
// opened on, and closes (saying why) when it is no longer the active one.
class AnnonceJeuActif : public QObject {
  Q_OBJECT

 signals:
  void peut_avoir_change();
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_ANNONCE_JEU_WINDOW_H_
