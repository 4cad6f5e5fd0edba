/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPatternPrintColorBalanceTypeViewModel, which fills both
 * macro arguments because no separate Base class is named.
 */
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPatternPrintColorBalanceTypeViewModel,
                        QMKPatternPrintColorBalanceTypeViewModel)

} // namespace qmk::ui
