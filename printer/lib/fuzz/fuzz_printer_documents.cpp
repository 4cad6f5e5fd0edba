// Feeds arbitrary bytes as a printer's capability and status documents to
// the library's readers, through the XML component. The readers report bad
// documents by their results; an exception, a crash, a leak or a hang is a
// finding. The document is written to the run's scratch folder.
#include "dp/discovery/CalibrationCapabilityInfo.h"
#include "dp/discovery/PrintCapabilityInfo.h"
#include "dp/discovery/PrintStatusInfo.h"
#include "dp/discovery/SupportDataFormatCapabilityInfo.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = qmk::fuzz::writeScratch("document.xml", data, size);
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
