// Feeds arbitrary bytes to the depth engine as its filter table, in a block
// of exactly their length, and sharpens a small band with a handle made from
// it. A refusal is fine; a crash, a read past the table, a leak, a hang or
// a huge allocation is a finding.
#include "drp/DRP.h"

#include "mqt_test/DrpProcessInfo.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kSide = 24;

XIP_IMAGEINFO describe(std::vector<uint8_t>& pixels, uint32_t channels) {
    return XIP_IMAGEINFO{kSide,    kSide,   uint64_t(kSide) * channels,
                         channels, 8,       channels == 3 ? 1u : 0u,
                         3,        nullptr, pixels.data()};
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(uint8_t(v >> (8 * i)));
    }
}

void putDouble(std::vector<uint8_t>& out, double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    for (int i = 0; i < 8; ++i) {
        out.push_back(uint8_t(bits >> (8 * i)));
    }
}

// A table of one record for filter id 0 with two points.
std::vector<uint8_t> oneRecord(double sigma, double amount, double defocus) {
    std::vector<uint8_t> t;
    putU32(t, 1);
    putU32(t, 0);
    putU32(t, 12);
    putU32(t, 2);
    for (const double v : {0.0, defocus}) {
        putDouble(t, v);
    }
    for (const double v : {sigma, 1.0}) {
        putDouble(t, v);
    }
    for (const double v : {amount, 0.0}) {
        putDouble(t, v);
    }
    return t;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::unique_ptr<uint8_t[]> table(new uint8_t[size == 0 ? 1 : size]);
    if (size != 0) {
        std::memcpy(table.get(), data, size);
    }
    // With and without depth-map conditions (defocus scales of 6 and of the
    // conditions).
    const tagDRP_PROCESS_INFO conditions = mqt_test::validDrpProcessInfo();
    void* handle = nullptr;
    if (DRP_Initialize(&handle, 1, 2, 3, 4, 0, size == 0 ? nullptr : table.get(), size, 0,
                       size % 2 == 0 ? nullptr : &conditions) != DRP_OK) {
        return 0;
    }
    XIP_BANDINFO band{};
    if (DRP_GetParametersForBandProcessing(handle, &band) != DRP_OK || band.marginTop > 6) {
        std::abort(); // the margins follow from the bounded sigmas
    }
    std::vector<uint8_t> photo(size_t(kSide) * kSide * 3);
    std::vector<uint8_t> mask(size_t(kSide) * kSide);
    for (size_t i = 0; i < photo.size(); ++i) {
        photo[i] = uint8_t((i * 29) ^ (i / 72 * 13));
    }
    for (size_t i = 0; i < mask.size(); ++i) {
        mask[i] = uint8_t(i * 255 / mask.size());
    }
    std::vector<uint8_t> out(photo.size(), 0);
    const XIP_IMAGEINFO src = describe(photo, 3);
    const XIP_IMAGEINFO depth = describe(mask, 1);
    const XIP_IMAGEINFO dst = describe(out, 3);
    const XIP_TANSBANDINFO rect{4, 4, int32_t(kSide) - 5, int32_t(kSide) - 5, 1, 1, 1, 1};
    DRP_ApplyDRPForEachBand(handle, &src, &depth, &rect, &dst);
    DRP_Terminate(&handle);
    return 0;
}

// The records of the mended fault: a damaged sigma that would make kernels
// 46339 pixels wide, an infinite amount, a negative defocus; and the bounds
// themselves.
extern "C" void MqtFuzzExtraSeeds(void (*run)(const uint8_t*, size_t)) {
    for (const auto& table :
         {oneRecord(7723.0, 1.0, 6.0), oneRecord(1.0, HUGE_VAL, 6.0), oneRecord(1.0, 1.0, -6.0),
          oneRecord(0.5, 1.5, 6.0), oneRecord(2.0, 1.5, 6.0)}) {
        run(table.data(), table.size());
    }
}
