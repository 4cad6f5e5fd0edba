// The tour's second part: every dialog window of the program opened through
// its opener in the running program (a menu item, a button of an area or of
// a dialog, a view-model command where no control sends it), as a user's
// click would, each photographed once it is shown, then closed as a user
// would (Cancel, the close button or Escape); windows a dialog opens are
// opened from inside its modal run. Every window has five seconds to open
// and five to close: one that does not ends the tour, naming it.
#pragma once

#include "TourPictures.h"

#include <memory>

class QMainWindow;

namespace qmk::ui {
class QMKMainWindowController;
class QMKApplicationDelegate;
} // namespace qmk::ui

namespace printeremu {
class PrinterEmulator;
} // namespace printeremu

namespace qmk::tour {

// Runs over the program the delegate started, whose main window shows a
// photograph in its page's slot, with the printer it talks to.
// `second` is a printer not registered, which the tour registers through
// the printer dialogs.
void tourWindows(ui::QMKApplicationDelegate& delegate, TourPictures& pictures,
                 printeremu::PrinterEmulator& printer, printeremu::PrinterEmulator& second);
// Runs over the program the RAW-development host started with a photograph
// marked for HDR print, shown in the page's slot: HDR print switched on, the
// correction setting window and its HRP and LRP previews, each photographed
// once its renderings are shown (a minute for them).
void tourHostPreviews(ui::QMKApplicationDelegate& delegate, TourPictures& pictures,
                      printeremu::PrinterEmulator& printer);

} // namespace qmk::tour
