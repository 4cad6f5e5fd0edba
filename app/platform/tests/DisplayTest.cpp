// The display's profile on Linux: an sRGB display profile lcms2 can open.
#include "qmk/common/DisplayProfile.h"

#include <gtest/gtest.h>

#include <lcms2.h>

TEST(LinuxDisplay, MainDisplayProfileIsAnRGBDisplayProfile) {
    const auto profile = qmk::common::DisplayProfile::mainDisplayProfileData();
    ASSERT_GT(profile.size(), 128u);
    // The header's size field is the whole profile.
    const std::uint32_t size =
        (std::uint32_t(profile[0]) << 24) | (profile[1] << 16) | (profile[2] << 8) | profile[3];
    EXPECT_EQ(size, profile.size());
    cmsHPROFILE opened = cmsOpenProfileFromMem(profile.data(), profile.size());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(cmsGetColorSpace(opened), cmsSigRgbData);
    EXPECT_EQ(cmsGetDeviceClass(opened), cmsSigDisplayClass);
    cmsCloseProfile(opened);
    EXPECT_EQ(qmk::common::DisplayProfile::mainDisplayProfileData(), profile);
}
