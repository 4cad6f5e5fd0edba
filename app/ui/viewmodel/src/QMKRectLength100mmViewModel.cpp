/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKRectLength100mmViewModel, named for both macro arguments.
 */
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKRectLength100mmViewModel, QMKRectLength100mmViewModel)

} // namespace qmk::ui
