#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrintProgressWindowViewModelBase, QMKPrintProgressWindowViewModel)

} // namespace qmk::ui
