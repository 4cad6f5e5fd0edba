// Model colours as Qt colours.
#pragma once

#include "qmk/common/RgbaColorValue.h"

#include <QColor>

namespace qmk::ui {

class MQTColorExtension {
public:
    // Each 8-bit component divided by 255.
    static QColor colorWithMQTColor(common::RgbaColorValue color);
};

} // namespace qmk::ui
