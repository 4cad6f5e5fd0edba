// The unit in which lengths are shown and read.
#pragma once

#include <cstdint>

namespace qmk::model {

// 1 millimetres; every other value shows and reads inches.
enum class UnitType : int32_t {
    Metric = 1,
    Inch = 2,
};

} // namespace qmk::model
