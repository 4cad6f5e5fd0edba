#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrintHistoryInfoViewModel, QMKPrintHistoryInfoViewModel)

} // namespace qmk::ui
