// A program the fixtures start and always stop: started without a shell,
// killed with the fixture's process if that dies first.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace discovery {

// The full path of a program found in PATH, /usr/sbin or /sbin; empty when
// there is none.
std::string findProgram(const std::string& name);

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs argv[0] (a full path) with argv, the current environment plus
    // extraEnvironment ("NAME=value"), standard input from /dev/null and
    // standard output and error appended to outputFile (/dev/null when
    // empty, this process's own when "-"). False with a message when it
    // cannot be started.
    bool start(const std::vector<std::string>& argv,
               const std::vector<std::string>& extraEnvironment, const std::string& outputFile,
               std::string* error);

    pid_t pid() const { return pid_; }
    bool running();

    // Waits for the end; the exit status (128 + signal when killed), or empty
    // when it did not end within the time.
    std::optional<int> wait(std::chrono::milliseconds limit);

    // SIGTERM, and SIGKILL when it has not ended after grace; reaps it.
    void stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a program to its end (at most limit); its exit status, or -1 when it
// could not be started or did not end.
int runProgram(const std::vector<std::string>& argv, const std::string& outputFile,
               std::chrono::milliseconds limit, std::string* error);

// A new 0700 folder for one fixture's files under $XDG_RUNTIME_DIR (the
// tests' private run folder), else $MQT_BUILD_DIR; empty with a message.
std::string makePrivateFolder(const std::string& prefix, std::string* error);

} // namespace discovery
