// A tone-curve file read into the five curves of new corrections, in a colour
// mode and in grayscale. A refused file must leave the curves as they were; a
// loaded one is saved, read back into other curves, which must equal them,
// and saved again, which must give the same bytes. A refusal is no finding; a
// crash, a sanitizer report, a changed curve after a refusal or a differing
// round trip is.
#include "qmk/color/CorrectionSettings.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qmk::model;
    const std::string input = qmk::fuzz::writeScratch("in.pcv", data, size);
    const std::string first = qmk::fuzz::scratchFolder() + "/first.pcv";
    const std::string second = qmk::fuzz::scratchFolder() + "/second.pcv";
    for (const bool isColor : {true, false}) {
        auto curves = CorrectionSettings::create()->getToneCurves();
        curves->getRed()->insertAnchor(1, 40, 90);
        const auto before = curves->clone();
        const qmk::MQTResult result = curves->load(input, isColor);
        if (result != qmk::MQTResult::Success) {
            if (result != qmk::MQTResult::ToneCurveFileMalformed || !curves->isEqual(*before)) {
                std::abort();
            }
            continue;
        }
        if (!curves->save(first, isColor)) {
            std::abort();
        }
        auto back = CorrectionSettings::create()->getToneCurves();
        if (back->load(first, isColor) != qmk::MQTResult::Success || !back->save(second, isColor) ||
            contents(first) != contents(second)) {
            std::abort();
        }
        // Grayscale keeps only the gray curve of a file.
        const bool same =
            isColor ? back->isEqual(*curves) : back->getGray()->isEqual(*curves->getGray());
        if (!same) {
            std::abort();
        }
    }
    return 0;
}
