/*
 * Expands the install macro for QMKImageIDViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKImageIDViewModel, QMKImageIDViewModel)

} // namespace qmk::ui
