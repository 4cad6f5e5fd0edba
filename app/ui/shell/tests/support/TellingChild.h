// A helper process of the tests that tells one line once it is ready (the X
// server its display number, the session bus its address) through a pipe
// whose write end its arguments name. Its output goes nowhere: a test that
// ends without stopping it leaves no process holding the test's output open.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace qmk::testing {

class TellingChild {
public:
    // Starts the program with the arguments made from the pipe's write end
    // (the program's name first) and the environment (this one's when
    // none); its line once told within 20 s, none when it failed or ended
    // first.
    std::optional<std::string>
    start(const std::function<std::vector<std::string>(int)>& argumentsTellingTo,
          char** environment = environ) {
        int told[2];
        if (::pipe(told) != 0) {
            return std::nullopt;
        }
        std::vector<std::string> arguments = argumentsTellingTo(told[1]);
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
            ::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environment);
        posix_spawn_file_actions_destroy(&actions);
        ::close(told[1]);
        std::string line;
        pollfd waiting = {told[0], POLLIN, 0};
        char c = 0;
        while (spawned == 0 && ::poll(&waiting, 1, 20'000) == 1 && ::read(told[0], &c, 1) == 1 &&
               c != '\n') {
            line.push_back(c);
        }
        ::close(told[0]);
        if (spawned != 0) {
            pid_ = -1;
        }
        if (line.empty()) {
            return std::nullopt;
        }
        return line;
    }
    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    ~TellingChild() { stop(); }

private:
    pid_t pid_ = -1;
};

} // namespace qmk::testing
