// The pixel size of an image.
#pragma once

#include <cstdint>

namespace qmk::model {

struct ImageSize {
    int32_t width = 0;
    int32_t height = 0;
};

} // namespace qmk::model
