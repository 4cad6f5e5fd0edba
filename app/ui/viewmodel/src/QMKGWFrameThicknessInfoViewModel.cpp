/*
 * Expands the install macro for QMKGWFrameThicknessInfoViewModel, given as both of its arguments.
 */
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKGWFrameThicknessInfoViewModel, QMKGWFrameThicknessInfoViewModel)

} // namespace qmk::ui
