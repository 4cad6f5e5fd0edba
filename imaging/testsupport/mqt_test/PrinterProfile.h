// Test and benchmark support of the imaging engines, shared by their test
// programs and the benchmarks (header only; each user adds this folder,
// imaging/testsupport, to its include path and links lcms2).
#pragma once

#include <lcms2.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace mqt_test {

// An RGB output-class printer profile whose black prints at about 1 % of
// white: D50 white, the sRGB primaries, a gamma 2.2 curve lifted to 0.01
// (or to the given lift of white).
inline std::vector<uint8_t> printerProfile(double lift = 0.01) {
    const cmsCIExyY white = {0.3457, 0.3585, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    std::vector<cmsUInt16Number> curve(256);
    for (int i = 0; i < 256; ++i) {
        curve[i] = static_cast<cmsUInt16Number>(
            std::lround((lift + (1.0 - lift) * std::pow(i / 255.0, 2.2)) * 65535));
    }
    cmsToneCurve* tone = cmsBuildTabulatedToneCurve16(nullptr, 256, curve.data());
    cmsToneCurve* curves[3] = {tone, tone, tone};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(tone);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<uint8_t> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

} // namespace mqt_test
