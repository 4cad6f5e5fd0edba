/*
 * Expands the install macro for QMKHrpPreviewWindowViewModel, with no code besides.
 */
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKHrpPreviewWindowViewModel, QMKHrpPreviewWindowViewModel)

} // namespace qmk::ui
