/*
 * Expands the install macro for QMKLrpPreviewWindowViewModel, with no code besides.
 */
#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKLrpPreviewWindowViewModel, QMKLrpPreviewWindowViewModel)

} // namespace qmk::ui
