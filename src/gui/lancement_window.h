#ifndef ARBRIX_GUI_LANCEMENT_WINDOW_H_
#define ARBRIX_GUI_LANCEMENT_WINDOW_H_

#include <memory>
#include <ostream>

#include "gui/arbrix_window.h"

namespace arbrix {

class Desktop;

// The start-up of the desktop program, up to its event loop: the set-up
// wizard when arbrix.ini is missing, the configuration check (its message
// box, or its console lines on `console`), the version, the main window and
// the store update to 0.914 once the main window's connection is open.
// Returns the main window, not shown yet, or nullptr when the program must end.
std::unique_ptr<Arbrix> lancer_arbrix(Desktop& desktop, std::ostream& console);

}  // namespace arbrix

#endif  // ARBRIX_GUI_LANCEMENT_WINDOW_H_
