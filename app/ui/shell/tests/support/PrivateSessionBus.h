// A private D-Bus session for the tests that show the program in a real X
// window: its socket in a private folder of the test's, never a shared one.
// The program's accessibility bridge and the screen reader's tool meet over
// it; the session starts the accessibility bus on their first ask, with its
// socket in the same folder (a socket's path holds at most 107 bytes: the
// folder's path must be short).
#pragma once

#include "TellingChild.h"

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace qmk::testing {

class PrivateSessionBus {
public:
    // Starts the bus with its socket in the folder; true once the bus tells
    // its address.
    bool start(const std::filesystem::path& folder) {
        if ((folder / "at-spi" / "bus").string().size() > 100) {
            return false;
        }
        // The accessibility bus goes where the session's run folder is.
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::string(*entry).rfind("XDG_RUNTIME_DIR=", 0) != 0) {
                environment.emplace_back(*entry);
            }
        }
        environment.push_back("XDG_RUNTIME_DIR=" + folder.string());
        std::vector<char*> envp;
        for (std::string& variable : environment) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        address_ = bus_.start(
                           [&](int told) {
                               return std::vector<std::string>{
                                   "dbus-daemon",
                                   "--session",
                                   "--nofork",
                                   "--nopidfile",
                                   "--address=unix:path=" + (folder / "session").string(),
                                   "--print-address=" + std::to_string(told)};
                           },
                           envp.data())
                       .value_or("");
        return !address_.empty();
    }
    // Ends the bus; the accessibility bus it started ends with it.
    void stop() { bus_.stop(); }
    const std::string& address() const { return address_; }

private:
    TellingChild bus_;
    std::string address_;
};

} // namespace qmk::testing
