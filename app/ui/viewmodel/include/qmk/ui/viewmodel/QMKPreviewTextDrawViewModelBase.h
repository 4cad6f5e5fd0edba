// One text of the preview page, read-only, its rectangle in paper points
// (1/72 inch); otherwise the keys of a text item.
#pragma once

#include "qmk/presentation/preview/PreviewTextDrawPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKRectDoubleViewModel;
class QMKRgbaColorViewModel;

class QMKPreviewTextDrawViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPreviewTextDrawViewModelBase, view_model::PreviewTextDrawPresentationModelBase)
    QMK_VM_TEXT(textData, TextData, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, dstRect, DstRect, FromModel)
    QMK_VM_TEXT(fontName, FontName, FromModel)
    QMK_VM_NUMBER(double, fontSize, FontSize, FromModel)
    QMK_VM_FLAG(isFontFamily, IsFontFamily, FromModel)
    QMK_VM_FLAG(isBold, IsBold, FromModel)
    QMK_VM_FLAG(isItalic, IsItalic, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, color, Color, FromModel)
    QMK_VM_NUMBER(int32_t, alignment, Alignment, FromModel)
    QMK_VM_NUMBER(int32_t, rotate, Rotate, FromModel)
    QMK_VM_NUMBER(uint32_t, maxLineCount, MaxLineCount, FromModel)
};

} // namespace qmk::ui
