// LinuxDisplay: lcms2's sRGB.
#include "LinuxDisplay.h"

#include <lcms2.h>

namespace qmk::platform {

namespace {

// Makes an sRGB profile with lcms2 on the first request and hands out a copy of those bytes on
// each call. If lcms2 fails, the bytes are empty and stay so for the process.
std::vector<std::uint8_t> makeSRGBProfile() {
    std::vector<std::uint8_t> bytes;
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    if (profile == nullptr) {
        return bytes;
    }
    cmsUInt32Number size = 0;
    // The null buffer makes this call only report the size needed.
    if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
        bytes.resize(size);
        if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) {
            bytes.clear();
        }
    }
    cmsCloseProfile(profile);
    return bytes;
}

} // namespace

std::vector<std::uint8_t> LinuxDisplay::mainDisplayProfile() {
    static const std::vector<std::uint8_t> sRGB = makeSRGBProfile();
    return sRGB;
}

} // namespace qmk::platform
