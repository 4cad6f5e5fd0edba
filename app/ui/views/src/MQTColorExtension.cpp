// Model colours as Qt colours.
#include "qmk/ui/views/MQTColorExtension.h"

namespace qmk::ui {

QColor MQTColorExtension::colorWithMQTColor(common::RgbaColorValue color) {
    return QColor::fromRgbF(color.getRed() / 255.0f, color.getGreen() / 255.0f,
                            color.getBlue() / 255.0f, color.getAlpha() / 255.0f);
}

} // namespace qmk::ui
