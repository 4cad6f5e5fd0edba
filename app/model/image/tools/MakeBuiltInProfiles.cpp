// Writes the application's own profiles into a folder:
//   QZMQTSRGB.ICC     sRGB (IEC 61966-2.1): its primaries, D65 white and tone curve
//   ADOBERGB1998.ICC  Adobe RGB (1998): its primaries, D65 white and a pure gamma
//                     of 563/256
//   QZMQTSGRAY.ICC    gray on sRGB's tone curve, D50 white: what a gray image
//                     without a profile of its own is taken as
// all as display-class ICC v2.1 profiles (the white adapted to D50 inside).
//
// Usage: image_make_profiles <output folder>
#include <lcms2.h>

#include <cstdio>
#include <string>

namespace {

bool describe(cmsHPROFILE profile, const char* description) {
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsSigDisplayClass);
    cmsSetHeaderRenderingIntent(profile, INTENT_PERCEPTUAL);
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLU* copyright = cmsMLUalloc(nullptr, 1);
    const bool ok = text != nullptr && copyright != nullptr &&
                    cmsMLUsetASCII(text, "en", "US", description) &&
                    cmsMLUsetASCII(copyright, "en", "US", "No copyright, use freely") &&
                    cmsWriteTag(profile, cmsSigProfileDescriptionTag, text) &&
                    cmsWriteTag(profile, cmsSigCopyrightTag, copyright);
    cmsMLUfree(text);
    cmsMLUfree(copyright);
    return ok;
}

bool save(cmsHPROFILE profile, const char* description, const std::string& path) {
    if (profile == nullptr) {
        return false;
    }
    const bool ok = describe(profile, description) && cmsSaveProfileToFile(profile, path.c_str());
    cmsCloseProfile(profile);
    if (!ok) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
    }
    return ok;
}

cmsHPROFILE makeAdobeRGB() {
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {
        {0.64, 0.33, 1.0},
        {0.21, 0.71, 1.0},
        {0.15, 0.06, 1.0},
    };
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 563.0 / 256.0);
    if (gamma == nullptr) {
        return nullptr;
    }
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(gamma);
    return profile;
}

// Gray on the sRGB tone curve: a linear part below 0.04045, above it
// ((x + 0.055) / 1.055) ^ 2.4.
cmsHPROFILE makeSGray() {
    const cmsFloat64Number parameters[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, parameters);
    if (curve == nullptr) {
        return nullptr;
    }
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsFreeToneCurve(curve);
    return profile;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool sRGB = save(cmsCreate_sRGBProfile(), "sRGB IEC61966-2.1", folder + "/QZMQTSRGB.ICC");
    const bool adobeRGB = save(makeAdobeRGB(), "Adobe RGB (1998)", folder + "/ADOBERGB1998.ICC");
    const bool sGray = save(makeSGray(), "Gray (sRGB tone curve)", folder + "/QZMQTSGRAY.ICC");
    return sRGB && adobeRGB && sGray ? 0 : 1;
}
