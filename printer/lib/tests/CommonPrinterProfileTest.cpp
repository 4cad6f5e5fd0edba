// The common printer profile the build writes into the library's resources.
#include "dp/Bundle.h"
#include "dp/printer_entry/EntryPrinterManager.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Points the resource folder at the build's own for one test.
class BuildResources : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("MQT_RESOURCE_DIR")) {
            savedResources = old;
        }
        ASSERT_EQ(::setenv("MQT_RESOURCE_DIR", DP_BUILD_RESOURCES, 1), 0);
    }
    void TearDown() override {
        if (savedResources) {
            ::setenv("MQT_RESOURCE_DIR", savedResources->c_str(), 1);
        } else {
            ::unsetenv("MQT_RESOURCE_DIR");
        }
    }

    std::optional<std::string> savedResources;
};

TEST_F(BuildResources, TheCommonProfileIsAnRgbPrinterProfile) {
    const std::string path = dp::dplResourcesPath() + "/" + dp::printer_entry::COMMON_ICCPROFILE;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.c_str(), "r");
    ASSERT_NE(profile, nullptr) << path;
    EXPECT_EQ(cmsGetDeviceClass(profile), cmsSigOutputClass);
    EXPECT_EQ(cmsGetColorSpace(profile), cmsSigRgbData);
    EXPECT_EQ(cmsGetPCS(profile), cmsSigXYZData);
    EXPECT_TRUE(cmsIsIntentSupported(profile, INTENT_PERCEPTUAL, LCMS_USED_AS_OUTPUT));

    // Device white prints the paper white; device black the inks' darkest,
    // 0.5 % of white (L* about 4.5), not the ideal black.
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(profile, TYPE_RGB_8, lab, TYPE_Lab_DBL,
                                             INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    ASSERT_NE(toLab, nullptr);
    const unsigned char device[2][3] = {{255, 255, 255}, {0, 0, 0}};
    cmsCIELab measured[2];
    cmsDoTransform(toLab, device, measured, 2);
    EXPECT_NEAR(measured[0].L, 100.0, 0.5);
    EXPECT_NEAR(measured[0].a, 0.0, 0.5);
    EXPECT_NEAR(measured[0].b, 0.0, 0.5);
    EXPECT_NEAR(measured[1].L, 4.5, 0.2);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
}

} // namespace
