/*
 * Expands the install macro for QMKGWImageSplitInfoViewModel, which fills both arguments.
 */
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKGWImageSplitInfoViewModel, QMKGWImageSplitInfoViewModel)

} // namespace qmk::ui
