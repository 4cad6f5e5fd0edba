// "print.job" as another program may have left it: read, and when it reads,
// written again and read back to the same record.
#include "dp/jobfile/PrintJobFileManager.h"

#include "FuzzSupport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A job folder in the run's scratch folder.
const std::string& jobFolder() {
    static const std::string folder = [] {
        const std::string path = qmk::fuzz::scratchFolder() + "/job";
        ::mkdir(path.c_str(), 0700);
        return path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dp::PrintJobFileManager manager(jobFolder());
    const int fd = ::open(manager.printJobFilePath().c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::abort();
    }
    const bool written = ::write(fd, data, size) == static_cast<ssize_t>(size);
    ::close(fd);
    if (!written) {
        std::abort();
    }
    if (!manager.readPrintJobInfo()) {
        return 0;
    }
    dp::PrintJobInfo read;
    if (!manager.getPrintJobInfo(read) || !manager.writePrintJobInfo(read) ||
        !manager.readPrintJobInfo()) {
        std::abort();
    }
    dp::PrintJobInfo again;
    if (!manager.getPrintJobInfo(again) || !(again == read)) {
        std::abort();
    }
    return 0;
}
