#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKTextSettingsAreaViewModel, QMKTextSettingsAreaViewModel)

} // namespace qmk::ui
