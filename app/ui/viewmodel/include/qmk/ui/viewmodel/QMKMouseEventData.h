// The user interface's record of one mouse event, as a custom view hands it
// to its view model's mouse commands (by value). The views make it from the
// toolkit's event; the view models turn it into the model's event record with
// QMKEventDataConverter.
#pragma once

#include <cstdint>

namespace qmk::ui {

struct QMKMouseEventData {
    // The position in the receiving view's coordinates; y counts downward
    // from the view's top edge.
    double x = 0.0;
    double y = 0.0;
    // The platform's modifier-key flags of the event, unchanged.
    uint64_t modifierFlags = 0;
    // A left-button press without the Control key.
    bool leftPressed = false;
    // A right-button press, or a left-button press with the Control key.
    bool rightPressed = false;
    // The click count of button and drag events; 0 for every other kind.
    int64_t clickCount = 0;
};

} // namespace qmk::ui
