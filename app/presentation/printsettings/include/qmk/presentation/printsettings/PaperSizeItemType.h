// What a row of a paper-size list stands for.
#pragma once

#include <cstdint>

namespace qmk::view_model {

enum class PaperSizeItemType : int32_t {
    // A paper size bound to a model record, or a separator row.
    PaperSize = 0,
    EditSize = 1,
    OriginalSize = 2,
    FitPaperSize = 3,
    FitRollPaperWidth = 4,
    AspectRatio = 5,
    Title = 6,
};

} // namespace qmk::view_model
