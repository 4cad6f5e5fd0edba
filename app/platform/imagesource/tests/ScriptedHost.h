// A host application for the tests, over the real socket: it listens in the
// test's folder, takes this process's connection and answers each request
// with what the test's script returns for it (nothing: it stays silent).
// The requests it read are kept for the test to look at.
#pragma once

#include "qmk/hostwire/HostValue.h"
#include "qmk/hostwire/HostWireCodec.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qmk::model::testing {

class ScriptedHost {
public:
    // The reply's value and host result (and the version record of
    // GetAppVersion); nothing to stay silent.
    using Script = std::function<std::optional<HostReply>(const HostRequest&)>;

    ScriptedHost(const std::string& folder, Script script);
    ~ScriptedHost();
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    const std::string& socketPath() const { return path_; }
    std::vector<HostRequest> requests() const;

private:
    void serve();

    std::string path_;
    Script script_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<HostRequest> requests_;
    std::thread thread_;
};

// A reply of that value with host result 0.
HostReply hostAnswer(HostValue value, std::int32_t result = 0);
// The bytes in a memfd of their own, as a SharedData value.
HostValue memoryBlock(const std::string& bytes);

} // namespace qmk::model::testing
