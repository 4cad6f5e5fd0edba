#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrintSettingsAreaViewModel, QMKPrintSettingsAreaViewModel)

} // namespace qmk::ui
