// A rectangle in integer 1/100 mm, read-only: where, outline colour and
// width, fill and stacking order.
#pragma once

#include "qmk/presentation/framework/RectDrawPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKRectViewModel;
class QMKRgbaColorViewModel;

class QMKRectDrawViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKRectDrawViewModel, view_model::RectDrawPresentationModel)
    QMK_VM_VIEW_MODEL(QMKRectViewModel, dstRect, DstRect, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, stroke, Stroke, FromModel)
    QMK_VM_NUMBER(uint32_t, strokeThickness, StrokeThickness, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, fill, Fill, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
};

} // namespace qmk::ui
