// Runs a function on the main thread, through the installed IMainThread (the
// platform's main loop); std::logic_error when none is installed.
#pragma once

#include <functional>

namespace qmk::common {

class ThreadUtil {
public:
    // Never runs the function before returning, also on the main thread.
    static void runAsyncOnMainThread(std::function<void()> function);
    // On the main thread runs it at once; elsewhere waits until the main
    // thread has run it. An empty function throws std::bad_function_call.
    static void runSyncOnMainThread(std::function<void()> function);
    static bool isMainThread();
};

} // namespace qmk::common
