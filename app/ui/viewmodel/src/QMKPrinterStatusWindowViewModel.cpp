/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPrinterStatusWindowViewModel, with its Base class as first
 * argument.
 */
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrinterStatusWindowViewModelBase, QMKPrinterStatusWindowViewModel)

} // namespace qmk::ui
