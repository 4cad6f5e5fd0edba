// The pixel size of an image.
#pragma once

#include <cstdint>

namespace qmk::model {

struct ImageSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

} // namespace qmk::model
