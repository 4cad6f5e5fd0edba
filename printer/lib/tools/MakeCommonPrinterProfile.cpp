// Writes the common inkjet printer profile "QZ_IJPrinter_Profile2015.icc",
// which the printer library installs for media whose table names it: an
// output-class (printer) RGB profile, ICC v2.4, matrix and tone curves with
// the XYZ connection space. The sRGB primaries adapted to a D50 paper white,
// and a gamma 2.2 curve whose black is lifted to 0.5 % of white, the darkest
// black the inks lay down; perceptual rendering by default.
//
// Usage: dp_make_common_profile <output file>
#include <lcms2.h>

#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    const cmsCIExyY white = {0.3457, 0.3585, 1.0};
    const cmsCIExyYTRIPLE primaries = {
        {0.64, 0.33, 1.0},
        {0.30, 0.60, 1.0},
        {0.15, 0.06, 1.0},
    };
    constexpr double kBlack = 0.005;
    std::vector<cmsUInt16Number> table(1024);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(table.size() - 1);
        table[i] = static_cast<cmsUInt16Number>(
            std::lround((kBlack + (1.0 - kBlack) * std::pow(x, 2.2)) * 65535.0));
    }
    cmsToneCurve* tone = cmsBuildTabulatedToneCurve16(
        nullptr, static_cast<cmsUInt32Number>(table.size()), table.data());
    if (tone == nullptr) {
        return 1;
    }
    cmsToneCurve* curves[3] = {tone, tone, tone};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(tone);
    if (profile == nullptr) {
        return 1;
    }
    cmsSetProfileVersion(profile, 2.4);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetHeaderRenderingIntent(profile, INTENT_PERCEPTUAL);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLU* copyright = cmsMLUalloc(nullptr, 1);
    bool ok = description != nullptr && copyright != nullptr &&
              cmsMLUsetASCII(description, "en", "US", "Marquetta common inkjet printer RGB") &&
              cmsMLUsetASCII(copyright, "en", "US", "No copyright, use freely") &&
              cmsWriteTag(profile, cmsSigProfileDescriptionTag, description) &&
              cmsWriteTag(profile, cmsSigCopyrightTag, copyright);
    cmsMLUfree(description);
    cmsMLUfree(copyright);
    ok = ok && cmsSaveProfileToFile(profile, argv[1]);
    cmsCloseProfile(profile);
    return ok ? 0 : 1;
}
