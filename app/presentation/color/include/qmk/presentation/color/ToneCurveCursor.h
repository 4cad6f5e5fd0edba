// The pointer shapes the tone-curve editor asks its view to show.
#pragma once

#include <cstdint>

namespace qmk::view_model::ToneCurve {

// The pointer shape the view shows.
enum class Cursor : int32_t {
    // Outside the view, or the button was released outside: an arrow.
    Outside = 0,
    // Nothing to grab or insert under the pointer: an arrow.
    Arrow = 1,
    // An anchor can be inserted under the pointer, or one is dragged: a cross-hair.
    Insert = 2,
    // An anchor is under the pointer: the move shape.
    Move = 3,
};

} // namespace qmk::view_model::ToneCurve
