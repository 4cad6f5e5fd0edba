// One "Paper" entry of a frame-size file, as plain values.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeType.h"

#include <cstdint>
#include <string>

namespace qmk::model {

struct GWFrameSizeData {
    std::string ID;
    GWFrameSizeType Type = GWFrameSizeTypeCustom;
    std::string Name;
    int32_t Horizontal = 0; // width, 1/100 mm
    int32_t Vertical = 0;   // height, 1/100 mm

    bool isValid() const {
        return Horizontal >= 1 && Vertical >= 1 && !ID.empty() && !Name.empty();
    }
};

} // namespace qmk::model
