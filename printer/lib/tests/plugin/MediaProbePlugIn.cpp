// A media plug-in for the library's binding tests, built as
// "qzwbclMedia.plugin" in a folder of its own: it has the calibration pair
// only, and hands out records the real plug-in never makes (an unknown
// calibration type, absent texts).
#include "dp/PipsConfig.h"
#include "dp/media/MediaExchangeRecords.h"

#include <cstdint>
#include <cstring>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

char* copyOf(const char* text) {
    char* copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    return copy;
}

} // namespace

// Two records: type 5 with a level and a paper type only, then a common one.
PROBE_EXPORT std::uint32_t ReceiveCalibrationInfo(const _tagPipsConfig* config,
                                                  calibrationInfo** records, std::uint32_t* count) {
    if (config == nullptr || records == nullptr || count == nullptr) {
        return 6;
    }
    auto* list = new calibrationInfo[2]();
    list[0].kind = 5;
    list[0].level = 3;
    list[0].customMediaType = copyOf("probe-media");
    list[1].kind = 0;
    list[1].executedMedia = copyOf("probe-executed");
    list[1].latestDateTime = copyOf("20250101000000");
    *records = list;
    *count = 2;
    return 0;
}

PROBE_EXPORT std::uint32_t ReleaseCalibrationInfo(calibrationInfo* records, std::uint32_t count) {
    if (records == nullptr) {
        return 6;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        delete[] records[i].customMediaType;
        delete[] records[i].executedMedia;
        delete[] records[i].appliedMedia;
        delete[] records[i].latestDateTime;
    }
    delete[] records;
    return 0;
}
