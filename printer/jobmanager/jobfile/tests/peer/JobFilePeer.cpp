// The other program of the lock tests: changes the send status of a job with
// the print job manager's rule.
//
//   dp_jobfile_test_peer <job folder> WAIT|START|CANCEL|ERROR
//
// Writes "ready\n" to standard output just before it asks for the lock;
// exits 0 when the status was written, 1 when the change was refused or
// failed, 2 for wrong arguments.
#include "dp/jobfile/PrintJobFileManager.h"

#include <unistd.h>

#include <string>

int main(int argc, char** argv) {
    using dp::PrintJobFileManager;
    using SendStatus = dp::PrintJobInfo::SendStatus;
    if (argc != 3) {
        return 2;
    }
    const std::string name = argv[2];
    SendStatus status{};
    if (name == "WAIT") {
        status = SendStatus::WAIT;
    } else if (name == "START") {
        status = SendStatus::START;
    } else if (name == "CANCEL") {
        status = SendStatus::CANCEL;
    } else if (name == "ERROR") {
        status = SendStatus::ERROR;
    } else {
        return 2;
    }
    PrintJobFileManager manager(argv[1]);
    (void)!::write(STDOUT_FILENO, "ready\n", 6);
    const auto result = manager.changeSendStatus(status, &PrintJobFileManager::canChangeSendStatus);
    return result == PrintJobFileManager::StatusChange::CHANGED ? 0 : 1;
}
