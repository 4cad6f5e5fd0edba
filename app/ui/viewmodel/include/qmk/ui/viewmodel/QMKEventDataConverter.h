// The user interface's event records turned into the model's, for the view
// models' mouse commands.
#pragma once

#include "qmk/common/InputEventData.h"
#include "qmk/ui/viewmodel/QMKKeyEventData.h"
#include "qmk/ui/viewmodel/QMKMouseEventData.h"

#include <memory>
#include <optional>

namespace qmk::ui {

class QMKEventDataConverter {
public:
    // A new model record: the position as a new point, the modifier flags
    // (the model keeps their low 32 bits, where the platform's modifier bits
    // lie), the left and right pressed flags, middle pressed false, and the
    // click count held to the range of an int.
    static std::shared_ptr<model::MouseEventData>
    mouseEventDataWithEvent(const QMKMouseEventData& event);
    // A new model key record: the key code and the modifier flags' low 32
    // bits; no record gives key 0 and no modifiers.
    static std::shared_ptr<model::KeyEventData>
    keyEventDataWithEvent(const std::optional<QMKKeyEventData>& event);
};

} // namespace qmk::ui
