// One rectangle of the preview page in paper points (1/72 inch), read-only,
// with its clip area and tool-tip lines.
#pragma once

#include "qmk/presentation/preview/PreviewRectDrawPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKClipAreaInfoViewModel;
class QMKItemContentViewModel;
class QMKRectDoubleViewModel;
class QMKRgbaColorViewModel;

class QMKPreviewRectDrawViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPreviewRectDrawViewModelBase, view_model::PreviewRectDrawPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, dstRect, DstRect, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, stroke, Stroke, FromModel)
    QMK_VM_NUMBER(uint32_t, strokeThickness, StrokeThickness, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, fill, Fill, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
    QMK_VM_VIEW_MODEL(QMKClipAreaInfoViewModel, clipArea, ClipArea, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKItemContentViewModel, informationDisplayItems,
                           InformationDisplayItems, FromModel)
    QMK_VM_COMMAND(updateInformationDisplayItems)
};

} // namespace qmk::ui
