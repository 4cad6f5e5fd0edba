// Starting the application.
#include "ApplicationLauncher.h"

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace qmk::hostplugin {

namespace {

// Processes that may still run after their session. They stay listed until waitpid has collected
// them, or they would remain as zombies.
std::vector<pid_t> gEnded;

std::string parentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::string ApplicationLauncher::programPath() {
    // An empty variable counts as unset, and a set one wins over the plug-in's own location.
    if (const char* folder = std::getenv("MQT_APP_DIR"); folder && *folder) {
        return std::string(folder) + "/QZMQTAPP";
    }
    Dl_info info{};
    // The address of this very function leads to the library file that holds it. A path that isn't
    // absolute is refused, since the prefix is cut from it.
    if (::dladdr(reinterpret_cast<void*>(&ApplicationLauncher::programPath), &info) == 0 ||
        !info.dli_fname || info.dli_fname[0] != '/') {
        return {};
    }
    // <prefix>/lib/marquetta/hostplugins/QZMQTPI01.plugin
    const std::string prefix =
        parentFolder(parentFolder(parentFolder(parentFolder(info.dli_fname))));
    // Four steps up turn /usr/lib/marquetta/hostplugins/QZMQTPI01.plugin into /usr. A plug-in
    // under /lib leaves an empty prefix and so no program.
    return prefix.empty() ? std::string() : prefix + "/bin/QZMQTAPP";
}

pid_t ApplicationLauncher::launch(const std::string& text) {
    reapEnded();
    const std::string program = programPath();
    if (program.empty()) {
        return -1;
    }
    // The program reads a host's text after its hand-off option.
    std::string first = program;
    // The argument array needs writable characters, so each argument gets a local copy that lives
    // until the spawn returns.
    std::string option = "--handoff";
    std::string argument = text;
    char* argv[] = {first.data(), option.data(), argument.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    return pid;
}

bool ApplicationLauncher::hasExited(pid_t pid) {
    int status = 0;
    pid_t done = 0;
    do {
        // Returns at once, with zero while the process still runs. Only an interrupted call is
        // repeated.
        done = ::waitpid(pid, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    // Reaped now, or no child of that number any longer.
    return done == pid || (done < 0 && errno == ECHILD);
}

void ApplicationLauncher::reapEnded() {
    std::vector<pid_t> running;
    for (const pid_t pid : gEnded) {
        if (!hasExited(pid)) {
            running.push_back(pid);
        }
    }
    gEnded.swap(running);
}

void ApplicationLauncher::keepForReaping(pid_t pid) {
    if (pid > 0) {
        gEnded.push_back(pid);
    }
}

} // namespace qmk::hostplugin
