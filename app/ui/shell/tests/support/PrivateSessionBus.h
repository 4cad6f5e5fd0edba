// A private D-Bus session for the tests that show the program in a real X
// window: its socket in a private folder of the test's, never a shared one.
// The program's accessibility bridge and the screen reader's tool meet over
// it; the session starts the accessibility bus on their first ask, with its
// socket in the same folder (a socket's path holds at most 107 bytes: the
// folder's path must be short).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
        int told[2];
        if (::pipe(told) != 0) {
            return false;
        }
        std::vector<std::string> arguments = {"dbus-daemon",
                                              "--session",
                                              "--nofork",
                                              "--nopidfile",
                                              "--address=unix:path=" +
                                                  (folder / "session").string(),
                                              "--print-address=" + std::to_string(told[1])};
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, told[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned =
            ::posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(told[1]);
        std::string address;
        pollfd waiting = {told[0], POLLIN, 0};
        char c = 0;
        while (spawned == 0 && ::poll(&waiting, 1, 20'000) == 1 && ::read(told[0], &c, 1) == 1 &&
               c != '\n') {
            address.push_back(c);
        }
        ::close(told[0]);
        if (spawned != 0) {
            pid_ = -1;
        }
        address_ = address;
        return !address_.empty();
    }
    // Ends the bus; the accessibility bus it started ends with it.
    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    ~PrivateSessionBus() { stop(); }
    const std::string& address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

} // namespace qmk::testing
