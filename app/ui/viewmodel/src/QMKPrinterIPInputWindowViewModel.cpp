#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrinterIPInputWindowViewModelBase, QMKPrinterIPInputWindowViewModel)

} // namespace qmk::ui
