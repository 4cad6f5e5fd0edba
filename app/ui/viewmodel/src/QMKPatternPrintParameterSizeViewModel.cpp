/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPatternPrintParameterSizeViewModel, naming the same class
 * for both macro arguments.
 */
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPatternPrintParameterSizeViewModel,
                        QMKPatternPrintParameterSizeViewModel)

} // namespace qmk::ui
