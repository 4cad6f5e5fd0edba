// One image of the preview page, read-only, in paper points (1/72 inch): the
// image, where it is drawn and which part of it, its alpha, rotation, stacking
// order, fit, request state, draw area, tool-tip lines and progress flag.
#pragma once

#include "qmk/presentation/preview/PreviewImageDrawPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKDrawFilterInfoViewModel;
class QMKItemContentViewModel;
class QMKRectDoubleViewModel;
class QMKRectViewModel;

class QMKPreviewImageDrawViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPreviewImageDrawViewModelBase,
                 view_model::PreviewImageDrawPresentationModelBase)
    QMK_VM_IMAGE(imageData, ImageData)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, dstRect, DstRect, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectViewModel, srcRect, SrcRect, FromModel)
    QMK_VM_NUMBER(int32_t, alpha, Alpha, FromModel)
    QMK_VM_NUMBER(int32_t, rotate, Rotate, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
    QMK_VM_FLAG(isInscribed, IsInscribed, FromModel)
    QMK_VM_NUMBER(int32_t, requestStatus, RequestStatus, FromModel)
    QMK_VM_VIEW_MODEL(QMKDrawFilterInfoViewModel, drawFilter, DrawFilter, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKItemContentViewModel, informationDisplayItems,
                           InformationDisplayItems, FromModel)
    QMK_VM_FLAG(isProgressing, IsProgressing, FromModel)
    QMK_VM_COMMAND(updateInformationDisplayItems)
};

} // namespace qmk::ui
