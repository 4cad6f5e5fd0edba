// The answer to an information request: size, resolution (pixels per inch
// × 1000), depth, colour mode, and the EXIF (header included) and profile
// bytes.
#pragma once

#include "qmk/hostplugin/PluginTypes.h"

#include <cstdint>
#include <memory>

namespace qmk::hostplugin {

class PSImageInfo {
public:
    PSImageInfo() = default;
    ~PSImageInfo() { releaseImageInfo(); }
    PSImageInfo(const PSImageInfo&) = delete;
    PSImageInfo& operator=(const PSImageInfo&) = delete;

    // Zero-filled buffers of the sizes (none for 0 or less); 2 when one
    // cannot be had (none is kept then).
    PLUGIN_RESULT createImageInfo(int exifSize, int profileSize);
    void releaseImageInfo();

    PLUGINImageSize imageSize;
    int hResolution = 0;
    int vResolution = 0;
    int depth = 0;
    int colorMode = 0;
    int exifSize = 0;
    std::unique_ptr<std::uint8_t[]> exifData;
    int profileSize = 0;
    std::unique_ptr<std::uint8_t[]> profileData;
};

} // namespace qmk::hostplugin
