/*
 * Expands the install macro for QMKMarginAlignmentViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMarginAlignmentViewModel, QMKMarginAlignmentViewModel)

} // namespace qmk::ui
