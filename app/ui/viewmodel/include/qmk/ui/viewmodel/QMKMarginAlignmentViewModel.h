// One margin alignment choice of the current slot, with whether its left and
// top position may be edited under it. Generated as one class.
#pragma once

#include "qmk/presentation/layout/MarginAlignmentPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKMarginAlignmentViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMarginAlignmentViewModel, view_model::MarginAlignmentPresentationModel)
    QMK_VM_NUMBER(int32_t, id, Id, FromModel)
    QMK_VM_TEXT(name, Name, FromModel)
    QMK_VM_FLAG(isEnableChangeImageRectLeft, IsEnableChangeImageRectLeft, Both)
    QMK_VM_FLAG(isEnableChangeImageRectTop, IsEnableChangeImageRectTop, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
