// The wide pop-up's slices.
#include "qmk/ui/views/MQTImagePopUpButton.h"

#include "qmk/ui/views/MQTSkinImages.h"

namespace qmk::ui {

QImage MQTImagePopUpButton::leftImageFor(int state) const {
    return MQTStateImage(QStringLiteral("p_combobox_wide_l_%1"), state);
}

QImage MQTImagePopUpButton::centerImageFor(int state) const {
    return MQTStateImage(QStringLiteral("p_combobox_wide_c_%1"), state);
}

QImage MQTImagePopUpButton::rightImageFor(int state) const {
    return MQTStateImage(QStringLiteral("p_combobox_wide_r_%1"), state);
}

} // namespace qmk::ui
