// How the application was launched, which decides where its images come from.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class LaunchAppType : uint32_t {
    Rawlens = 0,    // handed images by the RAW-development host
    Lightroom = 1,  // the Lightroom folder hand-off
    Photoshop = 2,  // the Photoshop plug-in
    SingleFile = 3, // image files opened directly
};

} // namespace qmk::model
