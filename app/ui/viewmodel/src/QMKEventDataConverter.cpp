#include "qmk/ui/viewmodel/QMKEventDataConverter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qmk::ui {

std::shared_ptr<model::MouseEventData>
QMKEventDataConverter::mouseEventDataWithEvent(const QMKMouseEventData& event) {
    auto data = model::MouseEventData::create();
    data->setPosition(model::PointDouble::create(event.x, event.y));
    data->setModifiers(static_cast<model::ModifierKeys>(event.modifierFlags & 0xFFFFFFFFu));
    data->setIsRightButtonPressed(event.rightPressed);
    data->setIsLeftButtonPressed(event.leftPressed);
    data->setIsMiddleButtonPressed(false);
    const int64_t clicks = std::clamp<int64_t>(
        event.clickCount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    data->setClickCount(static_cast<int32_t>(clicks));
    return data;
}

std::shared_ptr<model::KeyEventData>
QMKEventDataConverter::keyEventDataWithEvent(const std::optional<QMKKeyEventData>& event) {
    auto data = model::KeyEventData::create();
    if (event) {
        data->setKey(static_cast<model::Key>(event->keyCode));
        data->setModifiers(static_cast<model::ModifierKeys>(event->modifierFlags & 0xFFFFFFFFu));
    }
    return data;
}

} // namespace qmk::ui
