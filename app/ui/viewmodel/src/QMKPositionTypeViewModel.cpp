/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPositionTypeViewModel, used for both macro arguments.
 */
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPositionTypeViewModel, QMKPositionTypeViewModel)

} // namespace qmk::ui
