/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPrintHistoryInfoViewModel, with the date-time view model
 * included.
 */
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrintHistoryInfoViewModel, QMKPrintHistoryInfoViewModel)

} // namespace qmk::ui
