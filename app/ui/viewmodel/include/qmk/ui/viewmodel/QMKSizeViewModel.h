// A whole-number size (width, height) under a key of another view model;
// generated as one class.
#pragma once

#include "qmk/presentation/framework/SizePresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKSizeViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKSizeViewModel, view_model::SizePresentationModel)
    QMK_VM_NUMBER(int32_t, width, Width, Both)
    QMK_VM_NUMBER(int32_t, height, Height, Both)
};

} // namespace qmk::ui
