// An image item in its holder's unit (1/100 mm in the layout's lists, image
// pixels where a window holds it), read-only; it has no source rectangle.
#pragma once

#include "qmk/presentation/framework/ImageDrawPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKRectViewModel;

class QMKImageDrawViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKImageDrawViewModelBase, view_model::ImageDrawPresentationModelBase)
    QMK_VM_IMAGE(imageData, ImageData)
    QMK_VM_VIEW_MODEL(QMKRectViewModel, dstRect, DstRect, FromModel)
    QMK_VM_NUMBER(int32_t, alpha, Alpha, FromModel)
    QMK_VM_NUMBER(int32_t, rotate, Rotate, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
    QMK_VM_FLAG(isInscribed, IsInscribed, FromModel)
    QMK_VM_NUMBER(int32_t, requestStatus, RequestStatus, FromModel)
};

} // namespace qmk::ui
