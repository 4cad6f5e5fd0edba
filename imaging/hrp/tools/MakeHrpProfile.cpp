// Writes the HDR-print output profile "QZMQTHRP.icc": the colour space the
// engine's results are coded in, RGB with the BT.2020 primaries, a D65 white
// (adapted to D50 in the profile) and a pure gamma 2.2 tone curve, as a
// display-class ICC v2.1 profile.
//
// Usage: hrp_make_profile <output file>
#include <lcms2.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {
        {0.708, 0.292, 1.0},
        {0.170, 0.797, 1.0},
        {0.131, 0.046, 1.0},
    };
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    if (gamma == nullptr) {
        return 1;
    }
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(gamma);
    if (profile == nullptr) {
        return 1;
    }
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsSigDisplayClass);
    cmsSetHeaderRenderingIntent(profile, INTENT_PERCEPTUAL);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLU* copyright = cmsMLUalloc(nullptr, 1);
    bool ok =
        description != nullptr && copyright != nullptr &&
        cmsMLUsetASCII(description, "en", "US", "Marquetta HDR print RGB (BT.2020 gamma 2.2)") &&
        cmsMLUsetASCII(copyright, "en", "US", "No copyright, use freely") &&
        cmsWriteTag(profile, cmsSigProfileDescriptionTag, description) &&
        cmsWriteTag(profile, cmsSigCopyrightTag, copyright);
    cmsMLUfree(description);
    cmsMLUfree(copyright);
    ok = ok && cmsSaveProfileToFile(profile, argv[1]);
    cmsCloseProfile(profile);
    return ok ? 0 : 1;
}
