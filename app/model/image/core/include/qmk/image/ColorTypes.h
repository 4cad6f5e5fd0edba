// The vocabulary of the colour management and the corrections, stored and
// compared as plain integers.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class ColorModeID : int32_t {
    ICCProfile = 0,
    DriverMatching = 1,
    NoColorMode = 2,
    Grayscale = 3,
};

// The matching method.
enum class RenderingIntent : int32_t {
    Perceptual = 0,
    RelativeColorimetric = 1,
    PerceptualPhotograph = 2,
    Saturation = 3,
};

enum class LRPSettingID : int32_t {
    None = 0,
    Normal = 1,
    Middle = 2,
    High = 3,
};

enum class DisplayColorMatchingType : int32_t {
    SRGB = 0,
    AdobeRGB = 1,
    OSSettings = 2,
    MonitorProfile = 3,
    Auto = 4,
};

// Off, on, mixed.
enum class SelectionStateID : int32_t {
    Off = 0,
    On = 1,
    Mixed = 2,
};

// Shown and enabled, shown but disabled, hidden.
enum class StateID : int32_t {
    Enabled = 0,
    Disabled = 1,
    Hidden = 2,
};

enum class ToneCurveChannelID : int32_t {
    RGB = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Gray = 4,
};

using MonochromeID = int32_t;
using MonochromeContrastyID = int32_t;

} // namespace qmk::model
