// One image of the pattern print window's sheet, read-only: the image, its
// destination on the sheet in millimetres, its source rectangle, opacity,
// quarter-turn rotation and drawing order.
#pragma once

#include "qmk/presentation/color/PatternImageDrawPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKRectDoubleViewModel;
class QMKRectViewModel;

class QMKPatternImageDrawViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPatternImageDrawViewModelBase,
                 view_model::PatternImageDrawPresentationModelBase)
    QMK_VM_IMAGE(imageData, ImageData)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, dstRect, DstRect, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectViewModel, srcRect, SrcRect, FromModel)
    QMK_VM_NUMBER(int32_t, alpha, Alpha, FromModel)
    QMK_VM_NUMBER(int32_t, rotate, Rotate, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
};

} // namespace qmk::ui
