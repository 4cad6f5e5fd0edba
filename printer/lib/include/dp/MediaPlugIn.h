// The records of the media plug-in "qzwbclMedia" that the printer library
// reads. Packed as the plug-in builds them: no padding, little-endian
// integers, 8-byte pointers; owned by the plug-in.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// One print quality of a media. Resolutions and clear coats are bit sets:
// resolution 1 is 300 dpi, 2 600 dpi, 4 1200 dpi.
struct _tagPRINT_QUALITY_EX {
    std::uint16_t printQuality;
    std::uint64_t operationFlags;
    std::uint16_t availableResolutions;
    // 0 when the media names none.
    std::uint16_t defaultResolution;
    std::uint32_t resolutionCount;
    std::uint16_t bitDepth;
    // Null when the media names no output profile.
    char* outputIccName;
    std::uint16_t availableClearCoats;
    std::uint16_t defaultClearCoat;
    std::uint32_t clearCoatCount;
    // The application filter id, a NUL, the three-position text, a NUL.
    char* appFilterId;
};

#pragma pack(pop)

static_assert(sizeof(_tagPRINT_QUALITY_EX) == 44);
static_assert(offsetof(_tagPRINT_QUALITY_EX, availableResolutions) == 10);
static_assert(offsetof(_tagPRINT_QUALITY_EX, defaultResolution) == 12);
static_assert(offsetof(_tagPRINT_QUALITY_EX, outputIccName) == 20);
static_assert(offsetof(_tagPRINT_QUALITY_EX, appFilterId) == 36);
