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

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

volatile sig_atomic_t g_stop = 0;

void onTerm(int) {
    g_stop = 1;
}

} // namespace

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
    ::signal(SIGTERM, onTerm);
    if (const char* log = std::getenv("MQT_FAKE_JOB_MANAGER_LOG"); log != nullptr) {
        std::ofstream(log, std::ios::app) << "start " << ::getpid() << "\n";
    }
    std::error_code ec;
    std::filesystem::create_directories(spool, ec);
    if (std::getenv("MQT_FAKE_JOB_MANAGER_SILENT") == nullptr) {
        std::ofstream(spool + "/" + dp::print::PrintOperationController::kReadyMarkerName);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (g_stop == 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}
