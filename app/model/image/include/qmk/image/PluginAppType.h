// The kind of host application the program works for.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class PluginAppType : uint32_t {
    Standalone = 0,
    Rawlens = 1,
    Photoshop = 2,
    Lightroom = 3,
    PhotoshopElements = 4,
    // Photoshop with a layout document active; the start-up refuses it.
    PhotoshopLayoutDocument = 5,
};

} // namespace qmk::model
