// The user interface's record of one key press, as the tone-curve view hands
// it to its view model's keyDown (by value, or none). The view makes it from
// the toolkit's key event; the view model turns it into the model's key
// record with QMKEventDataConverter.
#pragma once

#include <cstdint>

namespace qmk::ui {

struct QMKKeyEventData {
    // The platform's virtual key code (51 Delete, 117 Forward Delete, 123 to
    // 126 the arrows, 48 Tab).
    uint16_t keyCode = 0;
    // The platform's modifier-key flags of the event, unchanged.
    uint64_t modifierFlags = 0;
};

} // namespace qmk::ui
