// The generated part of the affine transform's view model: the four matrix
// elements and the two offsets, which the user interface may write, and the
// quarter turn, which only the presentation model changes.
#pragma once

#include "qmk/presentation/framework/AffineTransformPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKAffineTransformViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKAffineTransformViewModelBase, view_model::AffineTransformPresentationModelBase)
    QMK_VM_NUMBER(double, m11, M11, Both)
    QMK_VM_NUMBER(double, m12, M12, Both)
    QMK_VM_NUMBER(double, m21, M21, Both)
    QMK_VM_NUMBER(double, m22, M22, Both)
    QMK_VM_NUMBER(double, offsetX, OffsetX, Both)
    QMK_VM_NUMBER(double, offsetY, OffsetY, Both)
    QMK_VM_NUMBER(int32_t, rotate, Rotate, FromModel)
};

} // namespace qmk::ui
