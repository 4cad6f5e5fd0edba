// A program started as a process whose user folders are a folder of the
// test's own: HOME and the four XDG folders (config, data, cache, run) lie in
// it, every other XDG_*_HOME is dropped, and its output and errors go to
// files there. Tests wait on what it prints and on its end, never on time.
#pragma once

#include "dp/testsupport/FileSystemWait.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace qmk::testing {

// A file that cannot be opened reads as empty, and so does one whose
// reading fails part way: the stream's buffer throws then, as for the /proc
// file of a process that ends between the file's opening and its reading.
inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    try {
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

class HomeProcess {
public:
    // `name` names the output files ("<name>.out", "<name>.err").
    HomeProcess(std::string program, const std::filesystem::path& home, const std::string& name)
        : program_(std::move(program))
        , home_(home)
        , output_(home / (name + ".out"))
        , errors_(home / (name + ".err")) {}
    ~HomeProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    HomeProcess(const HomeProcess&) = delete;
    HomeProcess& operator=(const HomeProcess&) = delete;

    // The arguments after the program's name, for the next start.
    void setArguments(std::vector<std::string> arguments) { arguments_ = std::move(arguments); }

    // Variables named in `changes` are set to their value, or removed for an
    // empty one, after the home's own.
    bool start(const std::map<std::string, std::string>& changes = {}) {
        std::map<std::string, std::string> values;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            const auto equals = variable.find('=');
            if (equals == std::string::npos) {
                continue;
            }
            const std::string name = variable.substr(0, equals);
            const bool userFolder =
                name.rfind("XDG_", 0) == 0 &&
                (name == "XDG_RUNTIME_DIR" ||
                 (name.size() > 9 && name.compare(name.size() - 5, 5, "_HOME") == 0));
            if (!userFolder) {
                values[name] = variable.substr(equals + 1);
            }
        }
        values["HOME"] = home_.string();
        values["XDG_CONFIG_HOME"] = (home_ / "config").string();
        values["XDG_DATA_HOME"] = (home_ / "data").string();
        values["XDG_CACHE_HOME"] = (home_ / "cache").string();
        values["XDG_RUNTIME_DIR"] = (home_ / "run").string();
        for (const auto& [name, value] : changes) {
            if (value.empty()) {
                values.erase(name);
            } else {
                values[name] = value;
            }
        }
        std::vector<std::string> variables;
        for (const auto& [name, value] : values) {
            variables.push_back(name + "=" + value);
        }
        std::vector<char*> envp;
        for (auto& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        std::vector<char*> argv = {program_.data()};
        for (auto& argument : arguments_) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool started =
            ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        ::posix_spawn_file_actions_destroy(&actions);
        return started;
    }

    // True once its output satisfies `printed`; false when it ended first.
    bool waitOutput(const std::function<bool(const std::string&)>& printed,
                    std::chrono::milliseconds timeout) {
        const auto seen = [&] { return printed(output()); };
        dptest::waitForChange([&] { return seen() || reap(); }, {home_}, timeout, {pid_});
        return seen();
    }
    std::optional<int> waitExit(std::chrono::milliseconds timeout) {
        dptest::waitForChange([this] { return reap(); }, {}, timeout, {pid_});
        return status_;
    }
    bool running() { return !reap(); }
    void kill(int signal) { ::kill(pid_, signal); }
    pid_t pid() const { return pid_; }
    std::string output() const { return readWholeFile(output_); }
    std::string errors() const { return readWholeFile(errors_); }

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

    std::string program_;
    std::vector<std::string> arguments_;
    std::filesystem::path home_;
    std::filesystem::path output_;
    std::filesystem::path errors_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

} // namespace qmk::testing
