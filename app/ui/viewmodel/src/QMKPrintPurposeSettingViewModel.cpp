/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPrintPurposeSettingViewModel, named for both macro
 * arguments.
 */
#include "qmk/ui/viewmodel/QMKPrintPurposeSettingViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrintPurposeSettingViewModel, QMKPrintPurposeSettingViewModel)

} // namespace qmk::ui
