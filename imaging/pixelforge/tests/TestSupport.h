// Shared helpers of the framework's tests: the process's library handle,
// scratch folders and images.
#pragma once

#include "ipl/PixelforgeApi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pf_test {

// Profiles shipped by Debian (icc-profiles-free, colord-data).
inline constexpr const char* kSRGB = "/usr/share/color/icc/colord/sRGB.icc";
inline constexpr const char* kAdobeRGB = "/usr/share/color/icc/colord/AdobeRGB1998.icc";
inline constexpr const char* kProPhoto = "/usr/share/color/icc/colord/ProPhotoRGB.icc";
inline constexpr const char* kWideGamut = "/usr/share/color/icc/colord/WideGamutRGB.icc";

// The library handle of this test process, made on first use and kept.
void* library();

std::vector<uint8_t> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
// A new, empty folder of this test's own under the test home's cache.
std::string scratchDir(const std::string& name);

// An image of the given format with its pixels.
ipl::IplImage makeImage(const std::vector<uint8_t>& pixels, uint32_t width, uint32_t height,
                        ipl::IplColorSpace cs, uint16_t padding = 0,
                        const std::vector<uint8_t>& profile = {});
// 16-bit RGB samples as bytes.
std::vector<uint8_t> bytesOf(const std::vector<uint16_t>& samples);
std::vector<uint16_t> samplesOf(const ipl::IplImage& image);

} // namespace pf_test
