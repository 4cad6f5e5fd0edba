// The manager program run as a process by the tests: started with
// posix_spawn in folders of the test's own (its cache and runtime folders),
// waited for with deadlines, killed when the test ends.
#pragma once

#include "dp/testsupport/FileSystemWait.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace pjmtest {

class ManagerProcess {
public:
    ManagerProcess() = default;
    ManagerProcess(const ManagerProcess&) = delete;
    ManagerProcess& operator=(const ManagerProcess&) = delete;
    ~ManagerProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Starts the program with the arguments; home is the test's folder, whose
    // cache/ and run/ become the program's cache and runtime folders. With
    // errorPath, the program's standard error goes to that file.
    bool start(const std::vector<std::string>& arguments, const std::filesystem::path& home,
               const std::filesystem::path& errorPath = {}) {
        std::vector<std::string> texts{MQT_JOBMANAGER_PROGRAM};
        texts.insert(texts.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& text : texts) {
            argv.push_back(text.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            if (variable.rfind("XDG_CACHE_HOME=", 0) != 0 &&
                variable.rfind("XDG_RUNTIME_DIR=", 0) != 0) {
                variables.push_back(variable);
            }
        }
        variables.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
        variables.push_back("XDG_RUNTIME_DIR=" + (home / "run").string());
        std::vector<char*> envp;
        for (auto& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        status_.reset();
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        if (!errorPath.empty()) {
            ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(),
                                               O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        const bool started =
            ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        ::posix_spawn_file_actions_destroy(&actions);
        return started;
    }

    pid_t pid() const { return pid_; }
    // The exit code once the program ended within the time-out (-1 when a
    // signal ended it); nothing while it runs.
    std::optional<int> waitExit(std::chrono::milliseconds timeout) {
        dptest::waitForChange([this] { return reap(); }, {}, timeout, {pid_});
        return status_;
    }
    bool running() { return !reap(); }
    void kill(int signal) { ::kill(pid_, signal); }

private:
    bool reap() {
        if (status_) {
            return true;
        }
        int status = 0;
        if (pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) != pid_) {
            return false;
        }
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
};

} // namespace pjmtest
