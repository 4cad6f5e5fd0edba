// The paper size edit window's keys: the name, width and height of one custom
// paper size as typed, and the ranges, limits and unit the window shows.
#pragma once

#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPaperSizeEditWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPaperSizeEditWindowViewModelBase,
                 view_model::PaperSizeEditWindowPresentationModelBase)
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
    QMK_VM_FLAG(isMetric, IsMetric, FromModel)
    QMK_VM_TEXT(unit, Unit, FromModel)
    QMK_VM_TEXT(incrementConstant, IncrementConstant, FromModel)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
