// A whole-number margin (left, top, right, bottom); the key that holds it
// gives its unit. Generated as one class.
#pragma once

#include "qmk/presentation/framework/MarginPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKMarginViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMarginViewModel, view_model::MarginPresentationModel)
    QMK_VM_NUMBER(int32_t, left, Left, Both)
    QMK_VM_NUMBER(int32_t, top, Top, Both)
    QMK_VM_NUMBER(int32_t, right, Right, Both)
    QMK_VM_NUMBER(int32_t, bottom, Bottom, Both)
};

} // namespace qmk::ui
