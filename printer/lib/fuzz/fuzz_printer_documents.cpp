// Feeds arbitrary bytes as a printer's capability and status documents to
// the library's readers, through the XML component. The readers report bad
// documents by their results; an exception, a crash, a leak or a hang is a
// finding.
#include "dp/discovery/CalibrationCapabilityInfo.h"
#include "dp/discovery/PrintCapabilityInfo.h"
#include "dp/discovery/PrintStatusInfo.h"
#include "dp/discovery/SupportDataFormatCapabilityInfo.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A folder of this run's own in the current folder, made once.
const std::string& documentPath() {
    static const std::string path = [] {
        const std::filesystem::path folder =
            std::filesystem::current_path() / ("fuzz-documents-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        return (folder / "document.xml").string();
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = documentPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    dp::Result result = 0;
    const dp::discovery::PrintCapabilityInfo capability =
        dp::discovery::PrintCapabilityInfo::Create(path, &result);
    // The queries walk what was read.
    for (const std::string& paperSize : capability.mediaCapability.paperSizes) {
        capability.availableInputBinIDs(paperSize);
    }
    capability.filterToAvailablePaperSizes(capability.mediaCapability.paperSizes,
                                           {"CUT_SHEET", "ROLL_01"});
    dp::discovery::SupportDataFormatCapabilityInfo::Create(path, &result);
    dp::discovery::CalibrationCapabilityInfo::Create(path, &result);
    dp::discovery::PrintStatusInfo::create(path, &result);
    return 0;
}
