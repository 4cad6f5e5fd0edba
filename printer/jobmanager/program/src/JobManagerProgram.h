// Where the manager keeps its instance lock and socket, and the start of a
// second manager.
#pragma once

#include <chrono>
#include <string>

namespace qmk::base {
class InstanceLock;
}

namespace dp {

// In the private runtime folder: held by the running manager.
inline constexpr const char* kJobManagerLockName = "QZMQTPJM.lock";
// In the private runtime folder: where the running manager listens.
inline constexpr const char* kJobManagerSocketName = "QZMQTPJM.socket";

enum class InstanceStart {
    First,  // this process took the instance lock and runs as the manager
    Handed, // a running manager was asked to show its window
    Failed, // no lock could be had, and no running manager answered
};

// Takes the instance lock; while another manager holds it, asks that one to
// show its window instead (it may still be starting: asked again for up to
// the time-out, and should it end meanwhile the lock is taken after all).
InstanceStart startInstance(const std::string& runtimeFolder, qmk::base::InstanceLock& lock,
                            std::chrono::milliseconds timeout);

} // namespace dp
