// The round check box's images.
#include "qmk/ui/views/MQTRoundCheckButton.h"

#include "qmk/ui/views/MQTSkinImages.h"

namespace qmk::ui {

// When disabled, this and imageOffFor return the same picture, so a disabled box looks alike
// whether checked or not.
QImage MQTRoundCheckButton::imageOnFor(int state) const {
    if (state == MQTDrawStateDisabled) {
        return MQTNamedImage(QStringLiteral("p_checkbox_button_Off_N"));
    }
    return MQTStateImage(QStringLiteral("p_checkbox_button_On_%1"), state);
}

QImage MQTRoundCheckButton::imageOffFor(int state) const {
    if (state == MQTDrawStateDisabled) {
        return MQTNamedImage(QStringLiteral("p_checkbox_button_Off_N"));
    }
    return MQTStateImage(QStringLiteral("p_checkbox_button_Off_%1"), state);
}

// The mixed state has no picture of its own; it looks checked, or like the disabled box when
// disabled.
QImage MQTRoundCheckButton::imageMixFor(int state) const {
    return imageOnFor(state);
}

} // namespace qmk::ui
