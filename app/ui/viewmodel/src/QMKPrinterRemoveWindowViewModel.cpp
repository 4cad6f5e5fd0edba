/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPrinterRemoveWindowViewModel, with its Base class as first
 * argument.
 */
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrinterRemoveWindowViewModelBase, QMKPrinterRemoveWindowViewModel)

} // namespace qmk::ui
