// What a screen reader is told of a window built of plain widgets (the
// preferences, the privacy policy, the confirmation and progress windows):
// a dialog while it is a dialog window or modal, a frame otherwise, named by
// its title, as the toolkit's own dialogs and main windows are. Without it
// such a window reads as a nameless kind of filler. Its keys and its close
// box stay its own. Installed once, after the application is made; main
// thread only.
#pragma once

namespace qmk::ui {

class WindowAccessible {
public:
    // From now on every such window is told through this interface.
    static void install();
};

} // namespace qmk::ui
