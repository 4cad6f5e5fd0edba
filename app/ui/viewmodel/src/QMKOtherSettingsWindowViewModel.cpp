#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKOtherSettingsWindowViewModelBase, QMKOtherSettingsWindowViewModel)

} // namespace qmk::ui
