// The application's run, as QZMQTAPP's main calls it: the resource folder
// and the display checked first (a missing one is reported on standard
// error with exit code 1 before the instance lock or any store is touched),
// then the Qt application, the main loop's wake-up, the application delegate
// with the analytics client's manager, SIGTERM and SIGINT through a pipe to
// the delegate's quit, the launch (a second start hands over to the running
// one and ends with exit code 1) and the main loop; the delegate's end
// follows whatever the loop's status. Once per process, on the main thread.
#pragma once

#include <functional>

namespace qmk::ui {

class QMKApplicationDelegate;

// Told once the delegate exists, before it launches (the application's
// windows are not made yet); the delegate outlives the main loop.
using ApplicationDelegateMade = std::function<void(QMKApplicationDelegate&)>;

// The main loop's status, or 1 for a run that did not start.
int runApplication(int argc, char** argv, const ApplicationDelegateMade& delegateMade = {});

} // namespace qmk::ui
