/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPrintQualityInfoViewModel, named for both macro arguments.
 */
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrintQualityInfoViewModel, QMKPrintQualityInfoViewModel)

} // namespace qmk::ui
