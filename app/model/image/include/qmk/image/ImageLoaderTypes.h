// The value types of the image loader interface: the size and the trim of a
// pixel request, the quality it is rendered at, and the result codes every
// operation of the loader and of the host settings returns.
#pragma once

#include "qmk/image/ImageRect.h"

#include <cstdint>

namespace qmk::model {

// A pixel size: as input the size the loader is to deliver, as output the
// size it delivered.
struct ILImageSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The part of the image to deliver, in pixels of the requested size; bottom
// and right are exclusive ends. All four zero means the whole image.
struct ILTrimRect {
    uint32_t top = 0;
    uint32_t left = 0;
    uint32_t bottom = 0;
    uint32_t right = 0;

    bool isZero() const { return top == 0 && left == 0 && bottom == 0 && right == 0; }
};

// The trim of a rectangle (left, top, width, height): bottom = top + height,
// right = left + width. The rectangle's values are taken as unsigned.
inline ILTrimRect toILTrimRect(const ImageRect& rect) {
    const auto top = static_cast<uint32_t>(rect.top);
    const auto left = static_cast<uint32_t>(rect.left);
    return ILTrimRect{top, left, top + static_cast<uint32_t>(rect.height),
                      left + static_cast<uint32_t>(rect.width)};
}

// The quality the loader is to render at; host sources pass it on, the file
// source ignores it.
enum class ILImageMode : int32_t {
    Thumbnail = 0,
    Preview = 1,
    HighResolutionPreview = 2,
    Print = 3,
};

// Bits of the development mode handed to the loader with a pixel request.
inline constexpr uint32_t kDevelopModeHDRPrint = 1;
inline constexpr uint32_t kDevelopModeDepth = 2;

// Result codes of the loader and host-settings operations; 0 is success,
// every other value a failure whose outputs carry nothing usable.
struct ILResult {
    static constexpr uint32_t Success = 0;
    // A required output is missing, a requested size is zero, or a trim
    // rectangle is empty or reversed.
    static constexpr uint32_t InvalidArgument = 1;
    static constexpr uint32_t OutOfMemory = 2;
    // No image in the file, or it cannot be decoded, cropped or converted.
    static constexpr uint32_t ReadFailed = 3;
    static constexpr uint32_t NotSupported = 4;
    // The file does not exist (also: the standard sRGB profile cannot be
    // opened).
    static constexpr uint32_t FileNotFound = 5;
    // Colour model, alpha layout or bits per component not supported.
    static constexpr uint32_t UnsupportedFormat = 6;
    static constexpr uint32_t HostError = 7;
    // The file declares more pixels, or needs more decoder memory, than the
    // program takes: refused before anything is allocated for it.
    static constexpr uint32_t TooLarge = 8;
};

} // namespace qmk::model
