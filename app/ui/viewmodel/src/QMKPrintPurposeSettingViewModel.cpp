#include "qmk/ui/viewmodel/QMKPrintPurposeSettingViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrintPurposeSettingViewModel, QMKPrintPurposeSettingViewModel)

} // namespace qmk::ui
