/*
 * Expands the install macro for QMKInputBinViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKInputBinViewModel, QMKInputBinViewModel)

} // namespace qmk::ui
