// ThreadUtil on the installed main thread.
#include "qmk/common/ThreadUtil.h"

#include "InstalledServices.h"

#include <exception>
#include <future>

namespace qmk::common {

void ThreadUtil::runAsyncOnMainThread(std::function<void()> function) {
    // Checked here so that an empty function throws in the caller, not later on the main thread.
    if (!function) {
        throw std::bad_function_call();
    }
    installedMainThread().post(std::move(function));
}

void ThreadUtil::runSyncOnMainThread(std::function<void()> function) {
    if (!function) {
        throw std::bad_function_call();
    }
    IMainThread& mainThread = installedMainThread();
    // Runs in place on the main thread: posting and then waiting would block the very thread that
    // has to serve the post.
    if (mainThread.isMainThread()) {
        function();
        return;
    }
    std::promise<void> done;
    auto result = done.get_future();
    // Capturing locals by reference works because get() below blocks until the promise is
    // fulfilled; it also rethrows the function's exception in the caller.
    mainThread.post([&function, &done] {
        try {
            function();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    result.get();
}

bool ThreadUtil::isMainThread() {
    return installedMainThread().isMainThread();
}

} // namespace qmk::common
