// Starting, waiting for and stopping the fixtures' programs.
#include "discovery/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

// Starts programs with fork and execve, polls them with waitpid and ends them with signals.
// start() sets pid_ once the fork succeeds; wait() alone reaps the child and keeps the result in
// status_, which running(), stop() and later waits then rely on. runProgram() puts start() and
// wait() together on a local object, whose destructor ends a program that overran its limit.
extern char** environ;

namespace discovery {

// Folders are tried in order, so the appended system ones are only a fallback. Empty entries are
// skipped rather than taken as the current folder: "/a::/b" tries /a, then /b.
std::string findProgram(const std::string& name) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    path += ":/usr/sbin:/sbin:/usr/bin:/bin";
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find(':', begin);
        if (end == std::string::npos)
            end = path.size();
        const std::string dir = path.substr(begin, end - begin);
        if (!dir.empty()) {
            const std::string candidate = dir + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        // After the last folder end is path.size(), so begin passes it and the loop ends.
        begin = end + 1;
    }
    return {};
}

bool ChildProcess::start(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment,
                         const std::string& outputFile, std::string* error) {
    stop();
    // stop() leaves status_ set; kept here, it would make wait() return the previous program's
    // result at once.
    status_.reset();
    if (argv.empty()) {
        *error = "no program";
        return false;
    }
    // Everything the child needs is made before the fork: after it only
    // async-signal-safe calls are allowed.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> names;
    // The "=" stays in the name, so "PATH=/x" replaces PATH but leaves a variable such as PATHEXT
    // alone.
    for (const std::string& e : extraEnvironment)
        names.push_back(e.substr(0, e.find('=') + 1));
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        bool replaced = false;
        for (const std::string& n : names)
            replaced = replaced || std::strncmp(*e, n.c_str(), n.size()) == 0;
        if (!replaced)
            env.push_back(*e);
    }
    for (const std::string& e : extraEnvironment)
        env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    const bool inherit = outputFile == "-";
    const std::string output = outputFile.empty() || inherit ? "/dev/null" : outputFile;
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // dup2 clears close-on-exec on its copies, so descriptors 0 to 2 survive the exec while these
    // originals close.
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (in < 0 || out < 0) {
        *error = "cannot open " + output + ": " + std::strerror(errno);
        if (in >= 0)
            ::close(in);
        if (out >= 0)
            ::close(out);
        return false;
    }
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        ::close(in);
        ::close(out);
        return false;
    }
    // Taken before the fork so the child can tell whether its parent died before prctl took
    // effect; no signal would come for that death.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child goes with the fixture's process, whatever ends that.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ::dup2(in, 0);
        if (!inherit) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::execve(args[0], args.data(), env.data());
        const int e = errno;
        [[maybe_unused]] ssize_t n = ::write(report[1], &e, sizeof e);
        ::_exit(127);
    }
    ::close(in);
    ::close(out);
    ::close(report[1]);
    if (pid < 0) {
        *error = std::string("fork: ") + std::strerror(errno);
        ::close(report[0]);
        return false;
    }
    pid_ = pid;
    // The pipe closes on a successful exec; an errno arrives when it failed.
    int childError = 0;
    // Blocks until the exec succeeds or fails. The parent's own write end had to be closed first,
    // or the end of file would never come.
    const ssize_t n = ::read(report[0], &childError, sizeof childError);
    ::close(report[0]);
    if (n == sizeof childError) {
        *error = "cannot run " + argv[0] + ": " + std::strerror(childError);
        // Reaps the child that is exiting with 127, so that no zombie stays behind.
        wait(std::chrono::milliseconds(1000));
        pid_ = -1;
        return false;
    }
    return true;
}

bool ChildProcess::running() {
    if (pid_ < 0)
        return false;
    return !wait(std::chrono::milliseconds(0)).has_value();
}

// A program that exits with 3 gives 3; one killed by SIGKILL (9) gives 137. The result is
// remembered, so it can be asked for again, even after stop().
std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit) {
    if (status_)
        return status_;
    if (pid_ < 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        // Nothing is left to wait for, so -1 is recorded as the final status instead of polling
        // until the deadline.
        if (r < 0 && errno != EINTR) {
            status_ = -1;
            return status_;
        }
        // Checked after waitpid, so a limit of zero still looks once, which is what running()
        // needs.
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
    if (pid_ < 0)
        return;
    // Signals go out only while the child is unreaped; after that its pid may belong to another
    // process.
    if (!status_) {
        ::kill(pid_, SIGTERM);
        if (!wait(grace)) {
            ::kill(pid_, SIGKILL);
            wait(std::chrono::milliseconds(5000));
        }
    }
    pid_ = -1;
}

int runProgram(const std::vector<std::string>& argv, const std::string& outputFile,
               std::chrono::milliseconds limit, std::string* error) {
    ChildProcess child;
    if (!child.start(argv, {}, outputFile, error))
        return -1;
    const auto status = child.wait(limit);
    if (!status) {
        *error = argv[0] + " did not end";
        return -1;
    }
    return *status;
}

std::string makePrivateFolder(const std::string& prefix, std::string* error) {
    const char* base = std::getenv("XDG_RUNTIME_DIR");
    // A variable that is set but empty counts as unset.
    if (base == nullptr || *base == '\0')
        base = std::getenv("MQT_BUILD_DIR");
    if (base == nullptr || *base == '\0') {
        *error = "neither XDG_RUNTIME_DIR nor MQT_BUILD_DIR is set";
        return {};
    }
    std::error_code ec;
    // An error here is not reported itself; mkdtemp then fails and supplies the message.
    std::filesystem::create_directories(base, ec);
    // mkdtemp replaces the X's in place, so pattern ends up as the new folder's path.
    std::string pattern = std::string(base) + "/" + prefix + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        *error = "cannot make a folder in " + std::string(base) + ": " + std::strerror(errno);
        return {};
    }
    return pattern;
}

} // namespace discovery
