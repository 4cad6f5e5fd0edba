/*
 * Expands the install macro for QMKMarginViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKMarginViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMarginViewModel, QMKMarginViewModel)

} // namespace qmk::ui
