// Starting the print job manager QZMQTPJM on the spool folder. One manager
// runs per user: it holds its instance lock in the private runtime folder
// while it runs, and "running" is tested on that lock without taking it.
// The program is installed into <prefix>/bin beside the library's
// <prefix>/lib/marquetta (and built into <build>/bin beside
// <build>/lib/marquetta), or is what MQT_PRINT_JOB_MANAGER names (an
// absolute path; tests set it).
#pragma once

#include "dp/Export.h"

#include <chrono>
#include <memory>
#include <string>

namespace dp::print {

// The clock the readiness wait reads; tests drive their own.
class DP_EXPORT LaunchClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~LaunchClock() = default;
    virtual TimePoint now() = 0;
    virtual void sleepFor(std::chrono::milliseconds duration) = 0;
    // Waits at most the duration for the file to appear, and returns as
    // soon as it or its folder is made (or anything else changes beside
    // them); the caller tests for the file again. This one sleeps the
    // whole duration.
    virtual void waitForFile(const std::string& path, std::chrono::milliseconds atMost);

    // The steady clock, a real sleep, and a wait for a file that watches
    // the file's folder and the folder above it (inotify).
    static std::shared_ptr<LaunchClock> steady();
};

class DP_EXPORT PrintJobManagerLauncher {
public:
    static constexpr const char* kProgramName = "QZMQTPJM";
    static constexpr const char* kProgramVariable = "MQT_PRINT_JOB_MANAGER";
    // In the private runtime folder: held by the running manager.
    static constexpr const char* kInstanceLockName = "QZMQTPJM.lock";
    // In the private runtime folder: held by a print while it tests, starts
    // and awaits the manager, so two prints at once start one manager.
    static constexpr const char* kLaunchLockName = "QZMQTPJM.launch.lock";
    static constexpr unsigned int kLaunchLockTimeoutMilliseconds = 60000;

    // Empty when it cannot be told (no library folder, a relative variable).
    static std::string programPath();
    // Empty without a runtime folder.
    static std::string instanceLockPath();
    static std::string launchLockPath();
    // Whether some process holds the instance lock (tested, never taken).
    static bool isRunning();
    // The manager's log in the program's log folder under the cache folder
    // ($XDG_CACHE_HOME/marquetta/Logs, private); empty without a cache
    // folder.
    static constexpr const char* kLogName = "QZMQTPJM.log";
    // A log that has grown past this at a start is kept as QZMQTPJM.log.1
    // (the one kept before is dropped) and the manager starts a new one.
    static constexpr unsigned long long kLogSizeBound = 1024ull * 1024ull;
    static std::string logFilePath();

    // Starts the program with the one argument, in a session of its own,
    // with no descriptor of this process but /dev/null as its standard
    // input and its log (appended to, /dev/null when the log cannot be
    // opened) as its standard output and error; a thread of this process
    // reaps it when it ends. False when it cannot be started.
    static bool launch(const std::string& program, const std::string& argument);
};

} // namespace dp::print
