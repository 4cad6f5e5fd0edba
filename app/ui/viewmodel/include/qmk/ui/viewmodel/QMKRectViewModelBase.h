// The generated part of the whole-number rectangle's view model.
#pragma once

#include "qmk/presentation/framework/RectPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKRectViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKRectViewModelBase, view_model::RectPresentationModelBase)
    QMK_VM_NUMBER(int32_t, left, Left, Both)
    QMK_VM_NUMBER(int32_t, top, Top, Both)
    QMK_VM_NUMBER(int32_t, width, Width, Both)
    QMK_VM_NUMBER(int32_t, height, Height, Both)
};

} // namespace qmk::ui
