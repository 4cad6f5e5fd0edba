// Which sizes the custom paper size list edits: paper sizes (the custom
// paper size ranges) or slot sizes (the slot size ranges).
#pragma once

#include <cstdint>

namespace qmk::view_model {

enum class PaperSizeSettingWidowType : int32_t {
    PaperSize = 0,
    SlotSize = 1,
};

} // namespace qmk::view_model
