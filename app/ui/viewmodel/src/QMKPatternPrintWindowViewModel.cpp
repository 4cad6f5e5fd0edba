#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPatternPrintWindowViewModel, QMKPatternPrintWindowViewModel)

} // namespace qmk::ui
