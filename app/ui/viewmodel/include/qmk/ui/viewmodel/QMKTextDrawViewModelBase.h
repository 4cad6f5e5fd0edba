// A text item with an integer rectangle in 1/100 mm, read-only: the text, its
// stacking order, rectangle before rotation, font, colour, alignment,
// quarter-turn rotation and line limit.
#pragma once

#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKRectViewModel;
class QMKRgbaColorViewModel;

class QMKTextDrawViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKTextDrawViewModelBase, view_model::TextDrawPresentationModel)
    QMK_VM_TEXT(textData, TextData, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectViewModel, dstRect, DstRect, FromModel)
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
