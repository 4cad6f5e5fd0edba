// One text label of the pattern print window's sheet, read-only: the text,
// its drawing order, its box on the sheet in millimetres before rotation,
// font, colour, alignment and quarter-turn rotation.
#pragma once

#include "qmk/presentation/color/PatternTextDrawPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKRectDoubleViewModel;
class QMKRgbaColorViewModel;

class QMKPatternTextDrawViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPatternTextDrawViewModelBase, view_model::PatternTextDrawPresentationModelBase)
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
};

} // namespace qmk::ui
