// Runs a window modally: application-modal, on the window order stack, in
// its own QEventLoop, until stopModal ends the innermost run. Runs nest: a
// window opened from inside a run gets a loop inside that one. When a run
// ends its window leaves the stack and the window below it is brought to the
// front and made active. Main thread only.
#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace qmk::ui {

class ModalRunner {
public:
    // Shows the window and returns the response stopModal gave. Null returns 0.
    static int runModalForWindow(QWidget* window);
    // Runs a dialog in its own exec (a file dialog, a message box) on the
    // window order stack, so that one opened from a modal window stays in
    // front of it rather than the window beneath being ordered over it as
    // the dialog takes the focus. Returns exec's answer.
    static int runDialog(QDialog& dialog);
    // Ends the innermost run (also one asked for before its loop started);
    // nothing while none runs.
    static void stopModal(int response = 0);
    // The number of runs going on.
    static int depth();
    // Whether the window is one a run goes on for (runModalForWindow's);
    // its run ends when its window is taken away, not with the window.
    static bool runsFor(const QWidget* window);
    // Whether a run or a dialog of runDialog has been told to end and has
    // not yet returned to its caller, which goes on with its answer first.
    static bool isEnding();
    // Runs the work now when no run goes on, else on an event turn after the
    // outermost run has ended (again deferred should a run have started by
    // then): work that opens windows of its own would otherwise run inside
    // another window's run and take its place.
    static void whenNoneRuns(std::function<void()> work);
};

} // namespace qmk::ui
