/*
 * Allocates and frees the EXIF and profile buffers as a pair, keeping each size in step with its
 * buffer.
 */
#include "PSImageInfo.h"

#include <new>

namespace qmk::hostplugin {

PLUGIN_RESULT PSImageInfo::createImageInfo(int newExifSize, int newProfileSize) {
    releaseImageInfo();
    // Locals hold the buffers until both exist, so when the second allocation fails the first is
    // freed and the members stay empty.
    std::unique_ptr<std::uint8_t[]> exif, profile;
    if (newExifSize > 0 && !(exif.reset(new (std::nothrow) std::uint8_t[newExifSize]()), exif)) {
        return kPluginOutOfMemory;
    }
    if (newProfileSize > 0 &&
        !(profile.reset(new (std::nothrow) std::uint8_t[newProfileSize]()), profile)) {
        return kPluginOutOfMemory;
    }
    exifSize = newExifSize;
    profileSize = newProfileSize;
    exifData = std::move(exif);
    profileData = std::move(profile);
    return kPluginSuccess;
}

void PSImageInfo::releaseImageInfo() {
    exifData.reset();
    profileData.reset();
    exifSize = 0;
    profileSize = 0;
}

} // namespace qmk::hostplugin
