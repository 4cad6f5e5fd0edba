// Feeds arbitrary bytes to the colour-matching module as a profile in
// memory, the bytes as given in a block of exactly their length, the way
// every holder of profile bytes hands them over: only a block that holds the
// size its header declares. Reads the header and the text tags, and makes a
// transform into the built-in sRGB profile and matches a few colours. A
// refusal is fine; a crash, a read past the block, a leak or a hang is a
// finding.
#include "hcs/HCSModule.h"

#include "icc_e/ICCProfileData.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t sig(const char (&s)[5]) {
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
           (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}

uint32_t be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

hcsProfileDescriptor memoryDescriptor(const void* bytes) {
    hcsProfileDescriptor d{};
    d.descriptorVersion = kHcsDescriptorVersion;
    d.locationKind = kHcsLocationMemory;
    d.profileCount = 1;
    d.location.memory = bytes;
    d.interfaceVersion = kHcsInterfaceVersion;
    return d;
}

void readTexts(hcsProfileRef profile) {
    for (const uint32_t tag : {sig("desc"), sig("cprt"), sig("dmnd"), sig("dmdd"), sig("vued")}) {
        uint32_t size = 0;
        uint32_t length = 0;
        if (HCSGetTagText(profile, tag, kHcsTextUTF8, &size, &length, nullptr) != kHcsNoError ||
            size == 0 || size > (1u << 20)) {
            continue;
        }
        std::vector<char> text(size, '\0');
        HCSGetTagText(profile, tag, kHcsTextUTF8, &size, &length, text.data());
    }
}

uint16_t channelsOf(uint32_t space) {
    switch (space) {
    case sig("RGB "):
        return 3;
    case sig("GRAY"):
        return 1;
    case sig("CMYK"):
        return 4;
    default:
        return 0;
    }
}

void matchInto(const hcsProfileDescriptor& source, uint16_t channels) {
    static const icc_e::ICCProfileData srgb(icc_e::ICCProfileData::sRGB);
    const hcsProfileDescriptor target = memoryDescriptor(srgb.data());
    hcsXform xform = nullptr;
    if (HCSCreateColorMatchingXform(&source, &target, nullptr, &xform, nullptr, 0, kHcsMatchOptions,
                                    kHcsIntentPerceptual) != kHcsNoError) {
        return;
    }
    constexpr uint32_t kPixels = 16;
    std::vector<uint8_t> in(kPixels * channels);
    for (size_t i = 0; i < in.size(); ++i) {
        in[i] = uint8_t(i * 37);
    }
    std::vector<uint8_t> out(kPixels * 3);
    hcsPixmap from{};
    from.version = 1;
    from.channelCount = channels;
    for (uint16_t c = 0; c < channels; ++c) {
        from.channel[c] = in.data() + c;
        from.channelBits[c] = 8;
    }
    from.pixelCount = kPixels;
    from.bytesPerPixel = channels;
    from.rowBytes = kPixels * channels;
    hcsPixmap to{};
    to.version = 1;
    to.channelCount = 3;
    for (uint16_t c = 0; c < 3; ++c) {
        to.channel[c] = out.data() + c;
        to.channelBits[c] = 8;
    }
    to.pixelCount = kPixels;
    to.bytesPerPixel = 3;
    to.rowBytes = kPixels * 3;
    HCSMatchPixmap(xform, &from, &to, nullptr, 0);
    HCSDisposeXform(xform);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hcsInitInfo info{};
    info.version = kHcsInterfaceVersion;
    return HCSInitialize(&info) == kHcsNoError ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The module reads the size field, then up to the size it declares.
    if (size < 4 || be32(data) > size) {
        return 0;
    }
    const std::unique_ptr<uint8_t[]> block(new uint8_t[size]);
    std::memcpy(block.get(), data, size);
    const hcsProfileDescriptor d = memoryDescriptor(block.get());
    hcsProfileRef profile = nullptr;
    if (HCSOpenProfile(&d, &profile, kHcsOpenReadOnly) != kHcsNoError) {
        return 0;
    }
    hcsProfileInfo header{};
    const bool read = HCSGetProfileInfo(profile, &header) == kHcsNoError;
    readTexts(profile);
    HCSCloseProfile(profile);
    if (read && channelsOf(header.colorSpace) != 0) {
        matchInto(d, channelsOf(header.colorSpace));
    }
    return 0;
}

// The built-in profiles, and the blocks of the mended fault: one that
// declares less than a header (the signature would lie beyond it), one cut
// after its tag count declaring that length, and a profile cut after 579
// bytes whose header declares 1052 (no holder hands it over).
extern "C" void MqtFuzzExtraSeeds(void (*run)(const uint8_t*, size_t)) {
    std::vector<uint8_t> xyz;
    for (const auto type : {icc_e::ICCProfileData::sRGB, icc_e::ICCProfileData::BT2020RGB,
                            icc_e::ICCProfileData::XYZ}) {
        const icc_e::ICCProfileData profile(type);
        const std::vector<uint8_t> bytes(profile.data(), profile.data() + be32(profile.data()));
        run(bytes.data(), bytes.size());
        xyz = bytes;
    }
    const auto withSize = [](std::vector<uint8_t> bytes, size_t keep, uint32_t declared) {
        bytes.resize(keep);
        for (int i = 0; i < 4; ++i) {
            bytes[i] = uint8_t(declared >> (24 - 8 * i));
        }
        return bytes;
    };
    for (const auto& block : {withSize(xyz, 36, 36), withSize(xyz, 132, 132),
                              withSize(xyz, 579, 1052), withSize(xyz, 579, 579)}) {
        run(block.data(), block.size());
    }
}
