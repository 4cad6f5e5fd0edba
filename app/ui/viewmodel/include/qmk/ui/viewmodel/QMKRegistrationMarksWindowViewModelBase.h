// The registration marks dialog: corner, centre and inner corner marks, the
// style of the corner marks, and the offset of the marks as text with its
// unit and allowed range.
#pragma once

#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKRegistrationMarksWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKRegistrationMarksWindowViewModelBase,
                 view_model::RegistrationMarksWindowPresentationModelBase)
    QMK_VM_FLAG(isUsingCornerMarks, IsUsingCornerMarks, Both)
    QMK_VM_VALUE_LIST(std::string, cornerMarksItems, CornerMarksItems, Both)
    QMK_VM_VALUE_LIST(int, cornerMarksTypes, CornerMarksTypes, Both)
    QMK_VM_NUMBER(int32_t, currentCornerMarksTypeIndex, CurrentCornerMarksTypeIndex, Both)
    QMK_VM_FLAG(isUsingCenterMarks, IsUsingCenterMarks, Both)
    QMK_VM_NUMBER(int32_t, offsetPositionUnit, OffsetPositionUnit, Both)
    QMK_VM_TEXT(offsetPositionUnitStr, OffsetPositionUnitStr, Both)
    QMK_VM_TEXT(offsetPositionMinimumStr, OffsetPositionMinimumStr, FromModel)
    QMK_VM_TEXT(offsetPositionMaximumStr, OffsetPositionMaximumStr, FromModel)
    QMK_VM_TEXT(offsetPositionRangeLabel, OffsetPositionRangeLabel, Both)
    QMK_VM_TEXT(offsetPositionStr, OffsetPositionStr, Both)
    QMK_VM_NUMBER(int32_t, numberOfDecimals, NumberOfDecimals, Both)
    QMK_VM_FLAG(isUsingInnerCornerMarks, IsUsingInnerCornerMarks, Both)
    QMK_VM_FLAG(usingInnerCornerMarksEnable, UsingInnerCornerMarksEnable, Both)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
