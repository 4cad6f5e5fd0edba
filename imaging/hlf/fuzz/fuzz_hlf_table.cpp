// Feeds arbitrary bytes to the contrast engine as its filter table, in a
// block of exactly their length, and processes a small band with a handle
// made from it. A refusal is fine; a crash, a read past the table, a leak, a
// hang or a huge allocation is a finding.
#include "hlf/HLF.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kSide = 24;

// A table of one 15 x 15 record for filter id 0.
std::vector<uint8_t> oneRecord(const std::vector<double>& weights) {
    std::vector<uint8_t> t = {1, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        t.push_back(i == 4 ? 15 : 0); // id 0, side 15
    }
    for (const double w : weights) {
        uint64_t bits = 0;
        std::memcpy(&bits, &w, sizeof w);
        for (int i = 0; i < 8; ++i) {
            t.push_back(uint8_t(bits >> (8 * i)));
        }
    }
    return t;
}

// An unsharp mask whose weight at index at is replaced by value.
std::vector<uint8_t> unsharp(size_t at, double value) {
    std::vector<double> weights(225, -0.5 / 224);
    weights[7 * 15 + 7] = 1.5;
    weights[at] = value;
    return oneRecord(weights);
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
    // Ids of the shipped table's three gain levels.
    static constexpr int kIds[] = {0x000000, 0x300002, 0x500003};
    void* handle = nullptr;
    if (HLF_Init(&handle, kIds[size % 3], size == 0 ? nullptr : table.get(), size, 0) != 0) {
        return 0;
    }
    std::vector<uint16_t> photo(size_t(kSide) * kSide * 3);
    for (size_t i = 0; i < photo.size(); ++i) {
        photo[i] = uint16_t((i * 2909) ^ (i / 72 * 40503));
    }
    std::vector<uint16_t> out(photo.size(), 0);
    const XIP_IMAGEINFO src{kSide, kSide, uint64_t(kSide) * 6, 3, 16, 1, 3, nullptr, photo.data()};
    const XIP_IMAGEINFO dst{kSide, kSide, uint64_t(kSide) * 6, 3, 16, 1, 3, nullptr, out.data()};
    const XIP_TANSBANDINFO rect{7, 7, int32_t(kSide) - 8, int32_t(kSide) - 8, 1, 1, 1, 1};
    HLF_ExecBand(handle, &src, &dst, &rect);
    HLF_Done(&handle);
    return 0;
}

// Kernels of the mended fault: a NaN weight, infinite centre and outer
// weights, and outer weights whose rescaling overflows.
// (One record is 1812 bytes, so its id 0 is the one looked up.)
extern "C" void MqtFuzzExtraSeeds(void (*run)(const uint8_t*, size_t)) {
    std::vector<double> tinyOuter(225, 0.0);
    tinyOuter[7 * 15 + 7] = 0.5;
    tinyOuter[0] = 1e-310;
    for (const auto& table : {unsharp(0, std::nan("")), unsharp(7 * 15 + 7, HUGE_VAL),
                              unsharp(0, -HUGE_VAL), oneRecord(tinyOuter), unsharp(0, 0.0)}) {
        run(table.data(), table.size());
    }
}
