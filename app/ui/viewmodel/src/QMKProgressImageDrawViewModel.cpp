/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKProgressImageDrawViewModel and its Base class, with the
 * double point view model included.
 */
#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKProgressImageDrawViewModelBase, QMKProgressImageDrawViewModel)

} // namespace qmk::ui
