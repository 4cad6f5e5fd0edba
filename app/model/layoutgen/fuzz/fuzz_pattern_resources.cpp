// Feeds arbitrary bytes as one of the pattern-print resource files (the
// first byte picks which, and the page's settings); the other files are the
// shipped ones. The resources are read and the pattern page built for a few
// papers. A missing or invalid page is fine; a crash, a leak, a hang, an
// overflow or a huge allocation is a finding.
#include "qmk/layoutgen/PatternPrintModel.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/layoutgen/SamplePrintResourceManager.h"

#include "qmk/platform/LinuxPlatformServices.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

using namespace qmk::model;

namespace {

const char* const kFiles[] = {SamplePrintResourceManager::kLayoutFile,
                              SamplePrintResourceManager::kXYMinLayoutFile,
                              SamplePrintResourceManager::kColorTableFile};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const uint8_t choice = data[0];
    const std::string folder = qmk::fuzz::scratchFolder();
    for (const char* name : kFiles) {
        std::filesystem::copy_file(std::string(MQT_LAYOUTGEN_RESOURCE_DIR) + "/" + name,
                                   folder + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    qmk::fuzz::writeScratch(kFiles[(choice & 3) % 3], data + 1, size - 1);

    SamplePrintResourceManager resources(folder);
    resources.initialize();
    auto settings = PatternPrintSettings::create();
    settings->setPatternSizeID(static_cast<PatternPrintPatternSizeID>((choice >> 2) & 3));
    settings->setColorBalanceTypeID(
        static_cast<PatternPrintColorBalanceTypeID>(1 + ((choice >> 4) & 7)));
    for (const char* paper : {"iso_a4_210x297mm", "na_letter_8.5x11in", "custom_tenzo_329x483mm"}) {
        PatternPageRequest request;
        request.paperSizeId = paper;
        request.paperRect = Rect(0, 0, 21000, 29700);
        request.isMonochrome = (choice & 0x40) != 0;
        request.canMonochromeTone = (choice & 0x80) != 0;
        PatternPrintModel model;
        (void)model.build(request, *settings, &resources);
    }
    return 0;
}
