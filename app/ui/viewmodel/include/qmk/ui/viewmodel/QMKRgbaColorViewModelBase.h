// The generated part of the colour's view model: four 8-bit channels.
#pragma once

#include "qmk/presentation/framework/RgbaColorPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKRgbaColorViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKRgbaColorViewModelBase, view_model::RgbaColorPresentationModelBase)
    QMK_VM_NUMBER(uint8_t, alpha, Alpha, Both)
    QMK_VM_NUMBER(uint8_t, red, Red, Both)
    QMK_VM_NUMBER(uint8_t, green, Green, Both)
    QMK_VM_NUMBER(uint8_t, blue, Blue, Both)
};

} // namespace qmk::ui
