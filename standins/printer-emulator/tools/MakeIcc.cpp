// Writes a small ICC profile with lcms2, for the profiles a printer
// emulator hands out: an sRGB-based RGB profile whose description names it.
// Usage: printer-emulator-make-icc <output path> <description>
#include <lcms2.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output.icc> <description>\n", argv[0]);
        return 2;
    }
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    if (profile == nullptr)
        return 1;
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    bool ok = description != nullptr && cmsMLUsetASCII(description, "en", "US", argv[2]) &&
              cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    ok = ok && cmsSaveProfileToFile(profile, argv[1]);
    if (description != nullptr)
        cmsMLUfree(description);
    cmsCloseProfile(profile);
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
