// A custom paper sizes file read with a maximum taken from the first byte,
// then written and read back: the second read must give the same list. The
// input is a memory file opened by its /proc path. A failure result is no
// finding; a crash, a sanitizer report or a differing round trip is.
#include "qmk/common/CustomPaperReaderWriter.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int paperMemoryFile() {
    const int fd = memfd_create("fuzz_custom_paper_file", MFD_CLOEXEC);
    if (fd < 0) {
        std::abort();
    }
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using qmk::model::CustomPaperInfo;
    using qmk::model::CustomPaperReaderWriter;
    if (size < 1) {
        return 0;
    }
    static const int input = paperMemoryFile();
    const unsigned int maxCount = data[0];
    ++data;
    --size;
    if (ftruncate(input, 0) != 0 || (size && pwrite(input, data, size, 0) != ssize_t(size))) {
        std::abort();
    }
    std::vector<CustomPaperInfo> papers;
    if (!CustomPaperReaderWriter::read("/proc/self/fd/" + std::to_string(input), &papers,
                                       maxCount)) {
        return 0;
    }
    if (papers.size() > maxCount) {
        std::abort();
    }
    // The save goes through a new file beside the old one, which a memory file
    // has not: a file in the private cache folder takes the output's place.
    static const std::string path = [] {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const std::string folder = std::string(cache != nullptr ? cache : ".") + "/fuzz";
        std::filesystem::create_directories(folder);
        return folder + "/custom_paper-" + std::to_string(getpid()) + ".xml";
    }();
    if (CustomPaperReaderWriter::write(path, papers)) {
        std::vector<CustomPaperInfo> back;
        if (!CustomPaperReaderWriter::read(path, &back, 255) || back != papers) {
            std::abort();
        }
    }
    return 0;
}
