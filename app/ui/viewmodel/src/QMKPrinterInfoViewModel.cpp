#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrinterInfoViewModel, QMKPrinterInfoViewModel)

} // namespace qmk::ui
