// The manager's instance start.
#include "JobManagerProgram.h"

#include "InstanceChannel.h"
#include "qmk/base/InstanceLock.h"

#include <thread>

namespace dp {

using qmk::base::InstanceLock;

// Each round tries the lock first and the socket second, so a holder that ends between rounds is
// replaced instead of asked again. A lock that fails outright ends the loop at once; only a held
// one leads to the socket. The deadline is tested after both attempts, so even a zero time-out
// gets one try at each. The steady clock keeps the wait independent of changes to the system time.
InstanceStart startInstance(const std::string& runtimeFolder, qmk::base::InstanceLock& lock,
                            std::chrono::milliseconds timeout) {
    const std::string lockPath = runtimeFolder + "/" + kJobManagerLockName;
    const std::string socketPath = runtimeFolder + "/" + kJobManagerSocketName;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        switch (lock.take(lockPath)) {
        case InstanceLock::Result::Taken:
            return InstanceStart::First;
        case InstanceLock::Result::Failed:
            return InstanceStart::Failed;
        case InstanceLock::Result::Held:
            break;
        }
        if (InstanceChannel::ask(socketPath, InstanceChannel::kShowWindow,
                                 std::chrono::milliseconds(1000))) {
            return InstanceStart::Handed;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return InstanceStart::Failed;
        }
        // The holder has not begun listening yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace dp
