// The frame size edit window of the gallery wrap: the name, width and height of
// one custom frame size as typed, the unit chosen, the aspect-ratio lock, and
// the ranges, limits and step the window shows.
#pragma once

#include "qmk/presentation/gallerywrap/GWFrameSizeEditWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKGWFrameSizeEditWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKGWFrameSizeEditWindowViewModelBase,
                 view_model::GWFrameSizeEditWindowPresentationModelBase)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_TEXT(width, Width, Both)
    QMK_VM_TEXT(height, Height, Both)
    QMK_VM_TEXT(widthRange, WidthRange, FromModel)
    QMK_VM_TEXT(heightRange, HeightRange, FromModel)
    QMK_VM_TEXT(minWidth, MinWidth, FromModel)
    QMK_VM_TEXT(maxWidth, MaxWidth, FromModel)
    QMK_VM_TEXT(minHeight, MinHeight, FromModel)
    QMK_VM_TEXT(maxHeight, MaxHeight, FromModel)
    QMK_VM_NUMBER(uint8_t, numberOfDecimals, NumberOfDecimals, FromModel)
    QMK_VM_NUMBER(uint8_t, maxLengthOfName, MaxLengthOfName, FromModel)
    QMK_VM_NUMBER(uint8_t, maxLengthOfLength, MaxLengthOfLength, FromModel)
    QMK_VM_FLAG(useMilimeter, UseMilimeter, Both)
    QMK_VM_FLAG(useInch, UseInch, Both)
    QMK_VM_TEXT(unit, Unit, FromModel)
    QMK_VM_FLAG(isAspectRatioFixed, IsAspectRatioFixed, Both)
    QMK_VM_FLAG(canBeAspectRatioFixed, CanBeAspectRatioFixed, ViewOnly)
    QMK_VM_TEXT(incrementConstant, IncrementConstant, FromModel)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
