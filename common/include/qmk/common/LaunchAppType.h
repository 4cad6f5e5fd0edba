// Who launched the program, and the host application the images come from.
#pragma once

#include <cstdint>

namespace qmk::model {

// Who launched the program.
enum class LaunchAppType : int32_t {
    RawDevelopmentHost = 0,
    LightroomFolder = 1,
    Photoshop = 2,
    Files = 3,
};

// The host application the images come from: 0 this program alone, 1 the
// RAW-development application, 2 Photoshop, 3 Photoshop Lightroom, 4
// Photoshop Elements.
enum class PluginAppType : int32_t {
    Marquetta = 0,
    RawDevelopmentHost = 1,
    Photoshop = 2,
    PhotoshopLightroom = 3,
    PhotoshopElements = 4,
};

} // namespace qmk::model
