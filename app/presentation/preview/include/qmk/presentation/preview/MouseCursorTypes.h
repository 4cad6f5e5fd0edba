// The cursors a window of the preview can ask the user interface to show.
#pragma once

#include <cstdint>

namespace qmk::view_model {

// Any value the user interface does not know is shown as the arrow.
enum class MouseCursorTypeID : int32_t {
    None = 0,     // nothing chosen (the arrow); left the window
    Arrow = 1,    // no action here
    SizeAll = 2,  // a press moves something
    SizeNESW = 3, // resize along the rising diagonal
    SizeNS = 4,   // resize vertically
    SizeNWSE = 5, // resize along the falling diagonal
    SizeWE = 6,   // resize horizontally
    Hand = 7,     // grab a guide
    Keep = 8,     // leave the shown cursor as it is
};

} // namespace qmk::view_model
