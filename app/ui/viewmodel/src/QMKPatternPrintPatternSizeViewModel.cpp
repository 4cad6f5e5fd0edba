#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPatternPrintPatternSizeViewModel, QMKPatternPrintPatternSizeViewModel)

} // namespace qmk::ui
