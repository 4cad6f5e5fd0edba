// A line in integer 1/100 mm, read-only: its two ends, colour, width and
// stacking order.
#pragma once

#include "qmk/presentation/framework/LineDrawPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPointViewModel;
class QMKRgbaColorViewModel;

class QMKLineDrawViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKLineDrawViewModel, view_model::LineDrawPresentationModel)
    QMK_VM_VIEW_MODEL(QMKPointViewModel, startPoint_100mm, StartPoint_100mm, FromModel)
    QMK_VM_VIEW_MODEL(QMKPointViewModel, endPoint_100mm, EndPoint_100mm, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, stroke, Stroke, FromModel)
    QMK_VM_NUMBER(uint32_t, strokeThickness, StrokeThickness, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
};

} // namespace qmk::ui
