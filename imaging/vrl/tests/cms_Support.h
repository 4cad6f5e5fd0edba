// Shared helpers of the colour-management tests: the installed profiles they
// use, the modules built beside the tests, descriptors and scratch folders.
#pragma once

#include "vrl/cms/HCS.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace cms_test {

// Profiles shipped by Debian (icc-profiles-free, colord-data).
inline constexpr const char* kSRGB = "/usr/share/color/icc/colord/sRGB.icc";
inline constexpr const char* kSRGBv2 = "/usr/share/color/icc/sRGB.icc";
inline constexpr const char* kWideGamut = "/usr/share/color/icc/colord/WideGamutRGB.icc";
inline constexpr const char* kProPhoto = "/usr/share/color/icc/colord/ProPhotoRGB.icc";
inline constexpr const char* kGray = "/usr/share/color/icc/Gray.icc";
inline constexpr const char* kProfileFolder = "/usr/share/color/icc";

std::vector<uint8_t> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The build folder of the colour-matching module, and the probe module (kept
// in its own build folder).
std::string moduleDir();
std::string modulePath();
std::string probePath();

hcsProfileDescriptor fileDescriptor(const std::string& path);
hcsProfileDescriptor memoryDescriptor(const void* profile);

// A new, empty folder of this test's own under the test home's cache.
std::string scratchDir(const std::string& name);

} // namespace cms_test

// Runs the statements in a fresh process of the test program, so the
// process-wide module loader starts from nothing; they pass by returning and
// fail through CHILD_CHECK.
#define CMS_IN_FRESH_PROCESS(...)                                                                  \
    do {                                                                                           \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                            \
        auto child = [&]() { __VA_ARGS__; };                                                       \
        EXPECT_EXIT(                                                                               \
            {                                                                                      \
                child();                                                                           \
                std::exit(0);                                                                      \
            },                                                                                     \
            ::testing::ExitedWithCode(0), "");                                                     \
    } while (0)

#define CHILD_CHECK(cond)                                                                          \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond);                \
            std::exit(1);                                                                          \
        }                                                                                          \
    } while (0)
