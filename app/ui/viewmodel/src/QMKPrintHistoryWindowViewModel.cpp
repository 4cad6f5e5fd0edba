#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrintHistoryWindowViewModelBase, QMKPrintHistoryWindowViewModel)

} // namespace qmk::ui
