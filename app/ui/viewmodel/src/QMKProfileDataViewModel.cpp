/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKProfileDataViewModel, used for both macro arguments.
 */
#include "qmk/ui/viewmodel/QMKProfileDataViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKProfileDataViewModel, QMKProfileDataViewModel)

} // namespace qmk::ui
