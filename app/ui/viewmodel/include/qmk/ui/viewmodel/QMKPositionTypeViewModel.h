// One way of entering the current slot (position and size, or margins).
// Read-only; generated as one class.
#pragma once

#include "qmk/presentation/layout/PositionTypePresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPositionTypeViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPositionTypeViewModel, view_model::PositionTypePresentationModel)
    QMK_VM_NUMBER(int32_t, id, Id, FromModel)
    QMK_VM_TEXT(name, Name, FromModel)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
