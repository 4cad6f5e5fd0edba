#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrinterRemoveWindowViewModelBase, QMKPrinterRemoveWindowViewModel)

} // namespace qmk::ui
