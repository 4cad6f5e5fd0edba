// Horizontal alignment of a text: 0 left, 1 centre, 2 right.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class TextAlignment : int32_t { Left = 0, Center = 1, Right = 2 };

} // namespace qmk::model
