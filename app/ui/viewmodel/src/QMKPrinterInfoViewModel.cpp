/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPrinterInfoViewModel, used for both macro arguments.
 */
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrinterInfoViewModel, QMKPrinterInfoViewModel)

} // namespace qmk::ui
