/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPatternPrintPatternSizeViewModel, which stands as both
 * macro arguments.
 */
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPatternPrintPatternSizeViewModel, QMKPatternPrintPatternSizeViewModel)

} // namespace qmk::ui
