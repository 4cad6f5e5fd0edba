// LinuxMainThread: forwards to MainLoop.
#include "LinuxMainThread.h"

#include "qmk/platform/MainLoop.h"

namespace qmk::platform {

// Passes posted calls, the thread check and timed serving straight to MainLoop and keeps no state,
// so its objects are interchangeable.
void LinuxMainThread::post(std::function<void()> call) {
    MainLoop::instance().post(std::move(call));
}

bool LinuxMainThread::isMainThread() const {
    return MainLoop::isMainThread();
}

void LinuxMainThread::serve(std::chrono::milliseconds timeout) {
    MainLoop::instance().runFor(timeout);
}

} // namespace qmk::platform
