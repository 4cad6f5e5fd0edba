// The print job manager's program, its instance lock and its start.
#include "dp/print/PrintJobManagerLauncher.h"

#include "dp/Bundle.h"
#include "dp/utility/Path.h"
#include "qmk/base/NamedLock.h"
#include "qmk/base/PrivateFolders.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace dp::print {

namespace {

class SteadyLaunchClock final : public LaunchClock {
public:
    TimePoint now() override { return std::chrono::steady_clock::now(); }
    void sleepFor(std::chrono::milliseconds duration) override {
        std::this_thread::sleep_for(duration);
    }
    void waitForFile(const std::string& path, std::chrono::milliseconds atMost) override;
};

// The file's folder may not be there yet (the manager makes the spool folder
// afresh before it writes the marker): the folder above it is watched too,
// and its change ends the wait, so the caller's next wait watches the new
// folder. The watches are set before the file is tested, so no creation
// falls between the test and the wait.
void SteadyLaunchClock::waitForFile(const std::string& path, std::chrono::milliseconds atMost) {
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0) {
        sleepFor(atMost);
        return;
    }
    const std::filesystem::path file(path);
    const std::filesystem::path folder = file.parent_path();
    constexpr std::uint32_t kMade = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;
    const bool watched = ::inotify_add_watch(watch, folder.c_str(), kMade | IN_ONLYDIR) >= 0;
    const bool aboveWatched =
        ::inotify_add_watch(watch, folder.parent_path().c_str(), kMade | IN_ONLYDIR) >= 0;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        ::close(watch);
        return;
    }
    if (!watched && !aboveWatched) {
        ::close(watch);
        sleepFor(atMost);
        return;
    }
    pollfd wait{watch, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + atMost;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready >= 0 || errno != EINTR) {
            break;
        }
    }
    ::close(watch);
}

std::string inRuntimeFolder(const char* name) {
    const std::string runtime = qmk::base::privateRuntimeFolder();
    return runtime.empty() ? std::string() : utility::Path::AppendPathComponent(runtime, name);
}

// The log opened for appending, its folders made private first; a log past
// the bound is moved aside. -1 when it cannot be had.
int openLog() {
    const std::string root = qmk::base::cacheRoot();
    if (root.empty() || !qmk::base::makeFolders(root, 0700)) {
        return -1;
    }
    const std::string app = root + "/marquetta";
    const std::string logs = app + "/Logs";
    if (!qmk::base::makePrivateFolder(app) || !qmk::base::makePrivateFolder(logs)) {
        return -1;
    }
    const std::string path = logs + "/" + PrintJobManagerLauncher::kLogName;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<unsigned long long>(info.st_size) > PrintJobManagerLauncher::kLogSizeBound) {
        ::rename(path.c_str(), (path + ".1").c_str());
    }
    // Never through a link; only the user reads it.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
}

} // namespace

void LaunchClock::waitForFile(const std::string&, std::chrono::milliseconds atMost) {
    sleepFor(atMost);
}

std::shared_ptr<LaunchClock> LaunchClock::steady() {
    return std::make_shared<SteadyLaunchClock>();
}

std::string PrintJobManagerLauncher::programPath() {
    if (const char* path = std::getenv(kProgramVariable); path != nullptr && path[0] != '\0') {
        return path[0] == '/' ? std::string(path) : std::string();
    }
    // <prefix>/lib/marquetta → <prefix>/bin.
    const std::string folder = dplBundle();
    if (folder.empty()) {
        return folder;
    }
    const std::filesystem::path prefix = std::filesystem::path(folder).parent_path().parent_path();
    return (prefix / "bin" / kProgramName).string();
}

std::string PrintJobManagerLauncher::instanceLockPath() {
    return inRuntimeFolder(kInstanceLockName);
}

std::string PrintJobManagerLauncher::logFilePath() {
    const std::string root = qmk::base::cacheRoot();
    return root.empty() ? root : root + "/marquetta/Logs/" + kLogName;
}

std::string PrintJobManagerLauncher::launchLockPath() {
    return inRuntimeFolder(kLaunchLockName);
}

bool PrintJobManagerLauncher::isRunning() {
    const std::string path = instanceLockPath();
    return !path.empty() && qmk::base::NamedLock::isHeld(path);
}

bool PrintJobManagerLauncher::launch(const std::string& program, const std::string& argument) {
    if (program.empty() || ::access(program.c_str(), X_OK) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (::posix_spawn_file_actions_init(&actions) != 0) {
        return false;
    }
    if (::posix_spawnattr_init(&attributes) != 0) {
        ::posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    // Its own session (no terminal of ours, no signal to our process group),
    // a plain signal mask, and nothing of ours open but /dev/null and its
    // log.
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    bool ready =
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK |
                                                    POSIX_SPAWN_SETSIGDEF) == 0 &&
        ::posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
        ::posix_spawnattr_setsigdefault(&attributes, &all) == 0;
    const int log = openLog();
    for (int fd = 0; ready && fd <= 2; ++fd) {
        ready = fd > 0 && log >= 0
                    ? ::posix_spawn_file_actions_adddup2(&actions, log, fd) == 0
                    : ::posix_spawn_file_actions_addopen(&actions, fd, "/dev/null",
                                                         fd == 0 ? O_RDONLY : O_WRONLY, 0) == 0;
    }
    ready = ready && ::posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;

    pid_t pid = -1;
    std::vector<char*> arguments{const_cast<char*>(program.c_str()),
                                 const_cast<char*>(argument.c_str()), nullptr};
    const bool started = ready && ::posix_spawn(&pid, program.c_str(), &actions, &attributes,
                                                arguments.data(), environ) == 0;
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    if (log >= 0) {
        ::close(log);
    }
    if (!started) {
        return false;
    }
    // The manager outlives the print; its exit status is collected here so
    // it leaves no zombie behind.
    try {
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread the child is reaped with this process.
    }
    return true;
}

} // namespace dp::print
