/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPrintProgressWindowViewModel, with its Base class as first
 * argument.
 */
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrintProgressWindowViewModelBase, QMKPrintProgressWindowViewModel)

} // namespace qmk::ui
