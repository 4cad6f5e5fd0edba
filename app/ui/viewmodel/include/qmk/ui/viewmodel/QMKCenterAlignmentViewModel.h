// One centring choice of the current slot. Generated as one class.
#pragma once

#include "qmk/presentation/layout/CenterAlignmentPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKCenterAlignmentViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKCenterAlignmentViewModel, view_model::CenterAlignmentPresentationModel)
    QMK_VM_NUMBER(int32_t, id, Id, Both)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
