/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKProgressWindowViewModel, named for both macro arguments.
 */
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKProgressWindowViewModel, QMKProgressWindowViewModel)

} // namespace qmk::ui
