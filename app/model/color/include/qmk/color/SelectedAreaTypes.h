// The vocabulary of a rectangular selection inside an image: its eight
// handles and the image border a dragged selection is held against.
#pragma once

#include <cstdint>

namespace qmk::model {

// Corners first, then the middles of the edges.
enum class CornerEdge : int32_t {
    TopLeft = 0,
    TopRight = 1,
    BottomRight = 2,
    BottomLeft = 3,
    Top = 4,
    Left = 5,
    Right = 6,
    Bottom = 7,
};

// Note the order: bottom is 3, right is 4.
enum class ContactEdge : int32_t {
    None = 0,
    Left = 1,
    Top = 2,
    Bottom = 3,
    Right = 4,
};

} // namespace qmk::model
