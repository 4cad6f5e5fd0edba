// How the application was launched, which decides where its images come from.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class LaunchAppType : int32_t {
    RawDevelopmentHost = 0, // handed images by the RAW-development host
    LightroomFolder = 1,    // the Lightroom folder hand-off
    Photoshop = 2,          // the Photoshop plug-in
    Files = 3,              // image files opened directly
};

} // namespace qmk::model
