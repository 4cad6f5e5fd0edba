#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPatternPrintColorBalanceTypeViewModel,
                        QMKPatternPrintColorBalanceTypeViewModel)

} // namespace qmk::ui
