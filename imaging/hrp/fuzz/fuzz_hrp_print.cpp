// Feeds arbitrary bytes as the printer profile of the HDR-print engine's
// print call over a small HDR scene, in a block of exactly their length.
// The engine takes the profile without its length, so the bytes go in only
// when they hold a whole profile, as every holder checks before handing
// them on; the colour-matching module then reads the profile. A refusal is
// fine; a crash, a read past the block, a leak or a hang is a finding.
#include "hcs/HCSRecords.h"
#include "hrp/HRP.h"

#include "mqt_test/HdrScene.h"
#include "mqt_test/PrinterProfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kSide = 16;

tagHRP_PROCESS_INFO processInfo() {
    tagHRP_PROCESS_INFO info{};
    info.version = 1;
    info.gammaType = HRP_GAMMA_22;
    info.minCode = 0;
    info.minLuminance = 0.05f;
    info.thresholdCode = 85;
    info.thresholdLuminance = 1.3f;
    info.maxCode = 65535;
    info.maxLuminance = 1000.0f;
    return info;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The engine takes the colour-matching module from its own folder, or
    // from MQT_CMM_DIR (the module of this build tree).
    setenv("MQT_CMM_DIR", MQT_FUZZ_CMM_DIR, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!hcsHoldsWholeProfile(data, size)) {
        return 0;
    }
    const std::unique_ptr<uint8_t[]> profile(new uint8_t[size]);
    std::memcpy(profile.get(), data, size);
    static const std::vector<uint16_t> scene = mqt_test::hdrScene(kSide, kSide, 2, 0.92);
    std::vector<uint16_t> source = scene;
    std::vector<uint16_t> target(source.size(), 0);
    const XIP_IMAGEINFO src{kSide, kSide, uint64_t(kSide) * 6, 3, 16, 1, 2, nullptr, source.data()};
    const XIP_IMAGEINFO dst{kSide, kSide, uint64_t(kSide) * 6, 3, 16, 1, 2, nullptr, target.data()};
    const tagHRP_PROCESS_INFO info = processInfo();
    HRP_PRINT_PARAM param{};
    param.luminance = 100;
    param.threshold = 1.3f;
    param.printWidth = 254.0;
    param.printHeight = 203.2;
    param.printerProfile = profile.get();
    param.colorMode =
        size % 2 == 0 ? HRP_COLOR_MODE_PERCEPTUAL : HRP_COLOR_MODE_RELATIVE_COLORIMETRIC;
    param.bkCompensationMode = HRP_BK_COMPENSATION_ON;
    void* handle = nullptr;
    if (HRP_Initialize(&handle) != HRP_OK) {
        std::abort();
    }
    HRP_ApplyHRPForPrint(handle, &dst, &src, &info, sizeof info, &param);
    HRP_Terminate(&handle);
    return 0;
}

// The printer profile of the engine's tests, and the inputs of the mended
// fault: that profile cut in half (its header still declares the whole) and
// cut below a header.
extern "C" void MqtFuzzExtraSeeds(void (*run)(const uint8_t*, size_t)) {
    const std::vector<uint8_t> printer = mqt_test::printerProfile();
    run(printer.data(), printer.size());
    run(printer.data(), printer.size() / 2);
    run(printer.data(), 100);
}
