#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPatternPrintParameterSizeViewModel,
                        QMKPatternPrintParameterSizeViewModel)

} // namespace qmk::ui
