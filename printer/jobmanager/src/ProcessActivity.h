// The process activity around one job send: while it lasts the system does
// not go to sleep when idle. On Linux a logind "idle" inhibitor, taken over
// the system bus where there is one; without one the activity does nothing.
#pragma once

#include <string>

namespace dp {

class ProcessActivity {
public:
    // Begins the activity with the reason shown to the user.
    explicit ProcessActivity(const std::string& reason);
    ProcessActivity(const ProcessActivity&) = delete;
    ProcessActivity& operator=(const ProcessActivity&) = delete;
    // Ends it.
    ~ProcessActivity();

    // Whether the system holds it.
    bool isHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace dp
