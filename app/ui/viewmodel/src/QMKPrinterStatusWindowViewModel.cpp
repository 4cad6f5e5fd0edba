#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrinterStatusWindowViewModelBase, QMKPrinterStatusWindowViewModel)

} // namespace qmk::ui
