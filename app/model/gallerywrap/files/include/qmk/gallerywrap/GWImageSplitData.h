// One "Split" entry of the image-split file, as plain values.
#pragma once

#include "qmk/gallerywrap/GWImageSplitType.h"

#include <cstdint>

namespace qmk::model {

struct GWImageSplitData {
    GWImageSplitType Type = 0;
    int32_t NumOfRows = 0;
    int32_t NumOfColumns = 0;

    bool isValid() const {
        return Type >= 0 && Type < kGWImageSplitTypeCount && NumOfRows >= 1 && NumOfColumns >= 1;
    }
};

} // namespace qmk::model
