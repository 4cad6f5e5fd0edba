// The decimal separator the application shows numbers with.
#pragma once

#include <cstdint>

namespace qmk::model {

// 1 the period; every other value means the comma.
enum class FloatingPointType : int32_t {
    Period = 1,
    Comma = 2,
};

} // namespace qmk::model
