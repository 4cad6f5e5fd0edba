// A stand-in print job manager for the print operation's tests. With one
// argument, the spool folder, it takes the instance lock (and ends at once
// when another process holds it), logs "start <pid>" to the file that
// MQT_FAKE_JOB_MANAGER_LOG names, makes the folder and writes the readiness
// marker "empty" (not when MQT_FAKE_JOB_MANAGER_SILENT is set), then stays
// until SIGTERM or for two minutes at most.
#include "dp/print/PrintJobManagerLauncher.h"
#include "dp/print/PrintOperationController.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    const std::string spool = argv[1];
    const std::string lockPath = dp::print::PrintJobManagerLauncher::instanceLockPath();
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    struct flock request {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &request) != 0) {
        return 0; // another manager runs
    }
    // SIGTERM is taken as it comes, below, not by a handler.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &term, nullptr);
    if (const char* log = std::getenv("MQT_FAKE_JOB_MANAGER_LOG"); log != nullptr) {
        std::ofstream(log, std::ios::app) << "start " << ::getpid() << "\n";
    }
    std::error_code ec;
    std::filesystem::create_directories(spool, ec);
    if (std::getenv("MQT_FAKE_JOB_MANAGER_SILENT") == nullptr) {
        std::ofstream(spool + "/" + dp::print::PrintOperationController::kReadyMarkerName);
    }
    const timespec limit{120, 0};
    ::sigtimedwait(&term, nullptr, &limit);
    return 0;
}
