// One line of the preview page in paper points (1/72 inch), read-only.
#pragma once

#include "qmk/presentation/preview/PreviewLineDrawPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPointDoubleViewModel;
class QMKRgbaColorViewModel;

class QMKPreviewLineDrawViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPreviewLineDrawViewModelBase, view_model::PreviewLineDrawPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKPointDoubleViewModel, startPoint, StartPoint, FromModel)
    QMK_VM_VIEW_MODEL(QMKPointDoubleViewModel, endPoint, EndPoint, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, stroke, Stroke, FromModel)
    QMK_VM_NUMBER(double, strokeThickness, StrokeThickness, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
};

} // namespace qmk::ui
