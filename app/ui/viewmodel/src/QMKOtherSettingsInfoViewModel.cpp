#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKOtherSettingsInfoViewModel, QMKOtherSettingsInfoViewModel)

} // namespace qmk::ui
