// The kind of a row of a frame size list.
#pragma once

#include <cstdint>

namespace qmk::view_model {

enum class GWFrameSizeItemType : int32_t {
    // One frame size.
    Data = 0,
    // The command row that opens the custom frame sizes dialog.
    CustomFrameSize = 1,
    Separator = 2,
};

} // namespace qmk::view_model
