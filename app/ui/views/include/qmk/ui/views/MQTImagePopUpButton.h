// The pop-up on the wide artwork ("p_combobox_wide" slices).
#pragma once

#include "qmk/ui/views/MQTPopUpButton.h"

namespace qmk::ui {

class MQTImagePopUpButton : public MQTPopUpButton {
public:
    using MQTPopUpButton::MQTPopUpButton;

    QImage leftImageFor(int state) const override;
    QImage centerImageFor(int state) const override;
    QImage rightImageFor(int state) const override;
};

} // namespace qmk::ui
