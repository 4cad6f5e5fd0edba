/*
 * Adds QMKSizeViewModel to the classes whose callbacks get installed.
 */
#include "qmk/ui/viewmodel/QMKSizeViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKSizeViewModel, QMKSizeViewModel)

} // namespace qmk::ui
