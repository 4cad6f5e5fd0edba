#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrintHistoryInfoViewModel, QMKPrintHistoryInfoViewModel)

} // namespace qmk::ui
