/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPrinterIPInputWindowViewModel, with its Base class as
 * first argument.
 */
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrinterIPInputWindowViewModelBase, QMKPrinterIPInputWindowViewModel)

} // namespace qmk::ui
