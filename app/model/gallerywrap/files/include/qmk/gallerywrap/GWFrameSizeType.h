// The kind of a frame-size entry, stored in the frame-size files as a
// number. The preset file may use any value; the model keeps and compares it.
#pragma once

#include <cstdint>

namespace qmk::model {

enum GWFrameSizeType : int32_t {
    // A size the user made in the dialogs.
    GWFrameSizeTypeCustom = 0,
    // The entry whose size follows the image.
    GWFrameSizeTypeBasedOnImageSize = 1,
};

} // namespace qmk::model
